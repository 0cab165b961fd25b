/*
 * Builds Spectrum-style recordings at 3500000 and 44100 samples per second and colours them. It
 * writes them with WriteBlock11 and WritePureData, then parses the 0x11 and 0x14 blocks back from
 * the closed file. The shape builders describe each recording. SpectrumRecording turns a shape
 * into pulses and ranges, and each recording is loaded and coloured before its ranges are written.
 * The tests cover the conversion to T-states, a pause that takes up the rounding, the 65535
 * limits, and refusals that leave the file without blocks.
 */
#include "fake_program/FakeProgram.h"
#include "output_files/SpectrumRecording.h"
#include "output_files/TZXTestSupport.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TZXTest_ns::Bytes;
using TZXTest_ns::DataBlock;
using TZXTest_ns::Pulses;
using TZXTest_ns::Range;
using TZXTest_ns::RecordingShape;
using TZXTest_ns::SpectrumRecording;
using TZXTest_ns::TemporaryDirectory;
using TZXTest_ns::tzxHeader;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

// A carrier of count pulses whose mean is 27.3 samples: three of every ten are 28.
Pulses CarrierOfMean27Point3(int count)
{
    // For count 1000 this gives 300 pulses of 28 and 700 of 27. A count that is not a multiple of
    // ten shifts the mean: for example, 5 gives three 28s and a mean of 27.6.
    Pulses carrier(static_cast<std::size_t>(count), 27);
    for (int i = 0; i < count; i += 10) {
        for (int j = i; j < i + 3 && j < count; ++j) {
            carrier[static_cast<std::size_t>(j)] = 28;
        }
    }
    return carrier;
}

Bytes SomeBytes(int count)
{
    Bytes bytes;
    for (int i = 0; i < count; ++i) {
        // Values wrap modulo 256: for example, i = 7 gives 349, which is stored as 93.
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + 0x5A));
    }
    return bytes;
}

RecordingShape StandardTimingAt3500000Hz()
{
    RecordingShape shape;
    // At one sample per T-state, the pulse lengths are already T-states. The gap of 3500000
    // samples lasts one second.
    shape.samplingRate = 3500000;
    shape.carrier = Pulses(3223, 2168);
    shape.sync = {667, 735};
    shape.zeroWaves = {{855, 855}};
    shape.oneWaves = {{1710, 1710}};
    shape.bytes = {0xFF, 0x00, 0xA5, 0x13, 0x3C};
    shape.gap = {3500000};
    return shape;
}

RecordingShape UnevenWavesAt44100Hz()
{
    RecordingShape shape;
    shape.samplingRate = 44100;
    shape.carrier = CarrierOfMean27Point3(1000);
    shape.sync = {8, 9};
    // Three wave shapes per bit value, taken in turn, can make the mean wave a fraction, so the
    // bit pulses written depend on rounding.
    shape.zeroWaves = {{10, 11}, {11, 12}, {11, 11}};
    shape.oneWaves = {{22, 22}, {21, 23}, {23, 22}};
    shape.bytes = SomeBytes(64);
    shape.gap = {22050, 22050};
    return shape;
}

RecordingShape HalfByteAt44100Hz()
{
    RecordingShape shape = UnevenWavesAt44100Hz();
    shape.bytes = {0x5A, 0xC0};
    shape.bitsInLastByte = 4;
    // 441 samples is 10 ms at 44100 Hz. The recording carries 12 bits: all of 0x5A and the top
    // four bits of 0xC0.
    shape.gap = {441};
    return shape;
}

class TZXDataBlocks : public TZXTest_ns::TZXOpenedFileTest {
protected:
    TZXDataBlocks() : TZXOpenedFileTest("data.tzx") {}

    // The file's blocks after the header, read as data blocks.
    std::vector<DataBlock> Blocks()
    {
        EXPECT_STREQ(Proxy::CloseFile(), "");
        const auto bytes = TemporaryDirectory::ReadFile(path);
        std::vector<DataBlock> blocks;
        // The walk steps by each block's own length from the end of the header. Any bytes that do
        // not form a whole 0x11 or 0x14 block fail the test and stop the walk.
        for (std::size_t at = tzxHeader.size(); at < bytes.size();) {
            const auto block = TZXTest_ns::ReadDataBlock(bytes, at);
            if (!block) {
                ADD_FAILURE() << "no data block at " << at;
                break;
            }
            blocks.push_back(*block);
            at += block->blockLength;
        }
        return blocks;
    }
};

// Writes the recording as block 0x11 and as block 0x14; both carry the bytes, bit pulses of
// half the mean wave, and play as long as the recording within a millisecond.
void ExpectBothBlocksCarryTheRecording(const RecordingShape& shape, const std::vector<DataBlock>& blocks,
                                       const SpectrumRecording& recording)
{
    // A failing ASSERT here only returns from this helper, not from the calling test.
    ASSERT_EQ(blocks.size(), 2u);
    const std::uint8_t ids[] = {0x11, 0x14};
    // Block 0x11 covers the whole recording and 0x14 starts at the sync end. The recorded seconds
    // each is matched against therefore differ by the carrier and sync time.
    const Range ranges[] = {recording.Turbo(), recording.PureData()};
    for (int i = 0; i < 2; ++i) {
        const auto& block = blocks[static_cast<std::size_t>(i)];
        const auto expected = recording.ExpectedFor(ranges[i]);
        EXPECT_EQ(block.id, ids[i]);
        EXPECT_EQ(block.data, shape.bytes);
        EXPECT_EQ(block.usedBits, shape.bitsInLastByte);
        EXPECT_EQ(block.zeroBitPulse, expected.zeroBitPulse);
        EXPECT_EQ(block.oneBitPulse, expected.oneBitPulse);
        EXPECT_NEAR(block.PlayedSeconds(), expected.recordedSeconds, 0.001) << int(block.id);
    }
    EXPECT_EQ(blocks[0].pilotPulses, shape.carrier.size());
}

TEST_F(TZXDataBlocks, WritesARecordingAt3500000HzWithItsOwnTimings)
{
    const auto shape = StandardTimingAt3500000Hz();
    SpectrumRecording recording(shape);
    recording.LoadAndColour();
    EXPECT_STREQ(Proxy::WriteBlock11(recording.Turbo()), "");
    EXPECT_STREQ(Proxy::WritePureData(recording.PureData()), "");
    const auto blocks = Blocks();
    ExpectBothBlocksCarryTheRecording(shape, blocks, recording);
    // This is repeated because the helper's assertion cannot stop this test before blocks[0] is
    // read.
    ASSERT_EQ(blocks.size(), 2u);
    // At one T-state a sample every timing is exact.
    for (const auto& block : blocks) {
        EXPECT_EQ(block.zeroBitPulse, 855);
        EXPECT_EQ(block.oneBitPulse, 1710);
        // The one-second gap is written as the pause.
        EXPECT_EQ(block.pauseMilliseconds, 1000);
    }
    EXPECT_EQ(blocks[0].pilotPulse, 2168);
    EXPECT_EQ(blocks[0].firstSync, 667);
    EXPECT_EQ(blocks[0].secondSync, 735);
}

TEST_F(TZXDataBlocks, WritesARecordingAt44100HzWithTheRoundingHandedOnToThePause)
{
    for (const auto& shape : {UnevenWavesAt44100Hz(), HalfByteAt44100Hz()}) {
        // The trace tells the two shapes apart by byte count, 64 or 2.
        SCOPED_TRACE(shape.bytes.size());
        SpectrumRecording recording(shape);
        recording.LoadAndColour();
        // The result is not checked, because the file may already be closed. Removing the file
        // makes the reopening start a new one. Without that, the second pass would read four
        // blocks.
        Proxy::CloseFile();
        std::filesystem::remove(path);
        ASSERT_STREQ(Proxy::ProcessFileOpening(path.c_str()), "");
        EXPECT_STREQ(Proxy::WriteBlock11(recording.Turbo()), "");
        EXPECT_STREQ(Proxy::WritePureData(recording.PureData()), "");
        const auto blocks = Blocks();
        ExpectBothBlocksCarryTheRecording(shape, blocks, recording);
        ASSERT_EQ(blocks.size(), 2u);
        // 1000 pulses of 27.3 samples play as 2167 T-states; 8 and 9 samples as 635 and 714.
        EXPECT_EQ(blocks[0].pilotPulse, 2167);
        EXPECT_EQ(blocks[0].firstSync, 635);
        EXPECT_EQ(blocks[0].secondSync, 714);
    }
}

TEST_F(TZXDataBlocks, WritesNoPauseWhenTheBlockPlaysLongerThanTheRecording)
{
    // 10000 carrier pulses each play 0.0042 samples too long: about 0.95 ms in all.
    auto shape = HalfByteAt44100Hz();
    // The extra play time nears one millisecond. With the gap cleared, there is no recorded
    // silence to absorb it, so the pause written is 0.
    shape.carrier = CarrierOfMean27Point3(10000);
    shape.gap.clear();
    SpectrumRecording recording(shape);
    recording.LoadAndColour();
    EXPECT_STREQ(Proxy::WriteBlock11(recording.Turbo()), "");
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].pauseMilliseconds, 0);
    EXPECT_EQ(blocks[0].data, shape.bytes);
}

TEST_F(TZXDataBlocks, AcceptsACarrierOfUpTo65535PulsesOrNone)
{
    auto shape = HalfByteAt44100Hz();
    shape.carrier = Pulses(65535, 27);
    SpectrumRecording longest(shape);
    longest.LoadAndColour();
    EXPECT_STREQ(Proxy::WriteBlock11(longest.Turbo()), "");
    shape.carrier.clear();
    SpectrumRecording none(shape);
    none.LoadAndColour();
    EXPECT_STREQ(Proxy::WriteBlock11(none.Turbo()), "");
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].pilotPulses, 65535);
    // 27 samples at 3500000 / 44100 T-states per sample is 2142.86, which rounds to 2143.
    EXPECT_EQ(blocks[0].pilotPulse, 2143);
    EXPECT_EQ(blocks[1].pilotPulses, 0);
    // With no carrier, both pilot fields are 0, yet the data is still written.
    EXPECT_EQ(blocks[1].pilotPulse, 0);
    EXPECT_EQ(blocks[1].data, shape.bytes);
}

TEST_F(TZXDataBlocks, RefusesWhatDoesNotMakeADataBlockAndWritesNothing)
{
    const char* const notCoded = "Pulses are not colour coded correctly for this";
    const char* const syncNot2 = "Number of sync. pulses is not 2";
    const char* const chunk11 = "Pulse length too long for chunk 11";
    const char* const longPause = "Pause after the data is longer than 65535 milliseconds";
    struct Case {
        const char* what;
        void (*change)(RecordingShape&);
        bool turbo; // else pure data
        const char* text;
    };
    // An 826-sample pulse plays as about 65556 T-states, just over the 16-bit field, while 825
    // samples would give about 65476. The 2910600-sample gap is 66000 ms at 44100 Hz.
    const Case cases[] = {
        {"no sync pulse", [](RecordingShape& s) { s.sync.clear(); }, true, syncNot2},
        {"one sync pulse", [](RecordingShape& s) { s.sync = {8}; }, true, syncNot2},
        {"three sync pulses", [](RecordingShape& s) { s.sync = {8, 9, 8}; }, true, syncNot2},
        {"65536 carrier pulses", [](RecordingShape& s) { s.carrier = Pulses(65536, 27); s.sync.clear(); }, true,
         "Number of carrier tone pulses more than 65535"},
        {"pilot pulse over 65535 T-states", [](RecordingShape& s) { s.carrier = Pulses(10, 826); }, true, chunk11},
        {"sync pulse over 65535 T-states", [](RecordingShape& s) { s.sync = {8, 826}; }, true, chunk11},
        {"pause over 65535 ms", [](RecordingShape& s) { s.gap = {2910600}; }, true, longPause}, // 66 s
        {"pause over 65535 ms", [](RecordingShape& s) { s.gap = {2910600}; }, false, longPause},
    };
    // Each case starts from a fresh HalfByteAt44100Hz shape and changes one part of it.
    for (const auto& c : cases) {
        auto shape = HalfByteAt44100Hz();
        c.change(shape);
        SpectrumRecording recording(shape);
        recording.LoadAndColour();
        const char* text = c.turbo ? Proxy::WriteBlock11(recording.Turbo()) : Proxy::WritePureData(recording.PureData());
        EXPECT_STREQ(text, c.text) << c.what;
    }

    // A carrier alone, and sync pulses with no data after them.
    SpectrumRecording recording(HalfByteAt44100Hz());
    recording.LoadAndColour();
    // A carrier with nothing after it counts as zero sync pulses.
    EXPECT_STREQ(Proxy::WriteBlock11({0, 1000}), syncNot2);
    EXPECT_STREQ(Proxy::WriteBlock11({0, 1002}), notCoded);
    // A pure-data range that takes in the carrier is refused, and so is the empty range at the
    // data start.
    EXPECT_STREQ(Proxy::WritePureData({0, recording.Points()}), notCoded);
    EXPECT_STREQ(Proxy::WritePureData({1002, 1002}), notCoded);
    // None of the refused writes left a block in the file.
    EXPECT_TRUE(Blocks().empty());
}

} // namespace
