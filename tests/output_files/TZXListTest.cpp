// Files the writer makes, read back by tzxlist.
#include "fake_program/FakeProgram.h"
#include "output_files/SpectrumRecording.h"
#include "output_files/TZXBlockKinds.h"
#include "output_files/TZXTestSupport.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using TestSupport_ns::PulseListStore;
using TZXTest_ns::Listing;
using TZXTest_ns::ListWithTZXList;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

// The texts appear in the listing in this order.
void ExpectListedInOrder(const Listing& listing, const std::vector<std::string>& texts)
{
    // The exit status is checked first, and the whole listing goes into any failure message.
    EXPECT_EQ(listing.exitStatus, 0) << listing.text;
    std::size_t from = 0;
    for (const auto& text : texts) {
        // Each search begins just past the previous match, so the texts must appear in this order,
        // and a repeated text such as a second block id needs its own later occurrence.
        const auto found = listing.text.find(text, from);
        ASSERT_NE(found, std::string::npos) << "\"" << text << "\" not found in order in:\n" << listing.text;
        from = found + text.size();
    }
}

class TZXList : public TZXTest_ns::TZXWriterTest {
protected:
    void SetUp() override
    {
        TZXWriterTest::SetUp();
        // Runs after the base SetUp has closed the writer's file; without tzxlist every test here
        // is skipped.
        SKIP_WITHOUT_TZXLIST();
    }
};

TEST_F(TZXList, ListsEveryCommandAndRangeBlockAsMeant)
{
    // Points 0-9 a tone of mean 27.3 samples, 10-12 a row of pulses, 13-14 a gap of 1 s.
    const PulseListStore store({28, 28, 28, 27, 27, 27, 27, 27, 27, 27, 10, 10, 10, 22050, 22050}, 44100);
    FakeProgram_ns::Reset();
    // Colours the 15 points to match the store: ten carrier points, three for the row of pulses
    // and two for the gap, so each range write below passes its colour check.
    Program().barColours.assign(10, 0x808080);
    Program().barColours.insert(Program().barColours.end(), 3, 0x000080);
    Program().barColours.insert(Program().barColours.end(), 2, 0x00FFFF);

    const auto path = PathOf("written.tzx");
    ASSERT_STREQ(Proxy::ProcessFileOpening(path.c_str()), "");
    EXPECT_STREQ(Proxy::WriteTextDescription("Vel Marra test"), "");
    // The tone's mean of 27.3 samples at 44100 Hz is 2166.67 T-states, listed as 2167. The row's
    // 10-sample pulses are 793.65 T-states each, rounded to 794, 793 and 794 as the error carries
    // on. The gap's 44100 samples make 1000 ms.
    EXPECT_STREQ(Proxy::WritePureTone({0, 10}), "");
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses({10, 13}), "");
    EXPECT_STREQ(Proxy::WriteGap({13, 15}), "");
    EXPECT_STREQ(Proxy::WriteHighSignalLevel(), "");
    EXPECT_STREQ(Proxy::WriteLowSignalLevel(), "");
    EXPECT_STREQ(Proxy::WriteStop48K(), "");
    // The stop-the-tape block is listed as a 0x20 pause of 0 ms, after the 0x2a stop-if-48K block.
    EXPECT_STREQ(Proxy::WriteStopTheTape(), "");
    ASSERT_STREQ(Proxy::CloseFile(), "");

    ExpectListedInOrder(ListWithTZXList(path),
                        {"Block type 0x30", "Comment: Vel Marra test", "Block type 0x12", "10 pulses of 2167 tstates",
                         "Block type 0x13", "Pulse   0: length 794 tstates", "Pulse   1: length 793 tstates",
                         "Pulse   2: length 794 tstates", "Block type 0x20", "Length: 1000 ms", "Block type 0x2b",
                         "Polarity: high", "Block type 0x2b", "Polarity: low", "Block type 0x2a", "Block type 0x20",
                         "Length: 0 ms"});
}

TEST_F(TZXList, ListsTheDataBlocksOfARecording)
{
    TZXTest_ns::RecordingShape shape;
    // With a rate equal to the T-state clock, sample counts read directly as T-states, so the
    // listed pilot, sync and bit lengths equal the shape's numbers.
    shape.samplingRate = 3500000;
    shape.carrier = TZXTest_ns::Pulses(3223, 2168);
    shape.sync = {667, 735};
    shape.zeroWaves = {{855, 855}};
    shape.oneWaves = {{1710, 1710}};
    shape.bytes = {0x13, 0x00, 0xFF, 0xFF, 0x00, 0xA0}; // enough waves of each length for the histogram
    // Six bytes with four bits used in the last one, as both listed data blocks report.
    shape.bitsInLastByte = 4;
    // 1750000 samples at 3500000 Hz are 500 ms, the pause that both data blocks list.
    shape.gap = {1750000};
    TZXTest_ns::SpectrumRecording recording(shape);
    recording.LoadAndColour();

    const auto path = PathOf("data.tzx");
    ASSERT_STREQ(Proxy::ProcessFileOpening(path.c_str()), "");
    EXPECT_STREQ(Proxy::WriteBlock11(recording.Turbo()), "");
    EXPECT_STREQ(Proxy::WritePureData(recording.PureData()), "");
    ASSERT_STREQ(Proxy::CloseFile(), "");
    const std::string bits = "Data bits are 855 (reset) and 1710 (set) tstates";
    const std::string length = "Data length: 6 bytes (4 bits in last byte used)";
    ExpectListedInOrder(ListWithTZXList(path),
                        {"Block type 0x11", "3223 pilot pulses of 2168 tstates", "Sync pulses of 667 and 735 tstates",
                         bits, length, "Pause length: 500 ms", "Block type 0x14", bits, length,
                         "Pause length: 500 ms"});
}

TEST_F(TZXList, ListsAFileWithBlocksAppendedAfterEveryKind)
{
    TZXTest_ns::Bytes existing = TZXTest_ns::tzxHeader;
    // Keeps only the kinds tzxlist reads, so the existing part of the file lists without error.
    for (const auto& block : TZXTest_ns::BlocksOfEveryKind()) {
        if (TZXTest_ns::TZXListReads(block.id)) {
            existing.insert(existing.end(), block.block.begin(), block.block.end());
        }
    }
    // Listed so that TearDown also runs tzxlist on it; the writer opens this existing file and
    // appends after its blocks.
    const auto path = Listed(directory.WriteFile("appended.tzx", existing));
    ASSERT_STREQ(Proxy::ProcessFileOpening(path.c_str()), "");
    EXPECT_STREQ(Proxy::WriteTextDescription("appended"), "");
    ASSERT_STREQ(Proxy::CloseFile(), "");
    // The existing blocks come first, then the appended comment, and the listing must run through
    // to its closing total.
    ExpectListedInOrder(ListWithTZXList(path),
                        {"Block type 0x10", "Block type 0x11", "Block type 0x35", "Block type 0x30",
                         "Comment: appended", "Total tape duration"});
}

} // namespace
