/*
 * Writes the range blocks through the exported proxy into a file opened before each test, loading
 * a pulse list and colouring its points before each call. Each write takes a half-open range of
 * point indices and checks it against the list, the block's count limits and the point colours.
 * Sample counts are converted to T-states at 3500000 per second, or for gaps to milliseconds, and
 * each call returns an empty string on success or a message otherwise. Refused calls write
 * nothing, so each test concatenates the blocks of the accepted calls and compares them with the
 * closed file.
 */
#include "fake_program/FakeProgram.h"
#include "output_files/TZXTestSupport.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using TestSupport_ns::PulseListStore;
using TZXTest_ns::Bytes;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::TemporaryDirectory;
using TZXTest_ns::tzxHeader;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

// The colours each kind of range block requires of its points: gap for WriteGap, carrier for
// WritePureTone and row for WriteSequenceOfPulses; other matches none of them.
constexpr TColor gap = 0x00FFFF;
constexpr TColor carrier = 0x808080;
constexpr TColor row = 0x000080;
constexpr TColor other = 0x0000FF;

using Pulses = std::vector<std::int32_t>;

class TZXRangeBlocks : public TZXTest_ns::TZXOpenedFileTest {
protected:
    TZXRangeBlocks() : TZXOpenedFileTest("ranges.tzx") {}

    // Loads the pulses, every point in one colour.
    void Load(Pulses pulses, std::int32_t rate, TColor colour)
    {
        store.reset();
        FakeProgram_ns::Reset();
        // One bar colour per pulse, all equal; a test that needs a mixed range changes single
        // entries afterwards.
        Program().barColours.assign(pulses.size(), colour);
        store = std::make_unique<PulseListStore>(std::move(pulses), rate);
    }

    FileInformation_ns::FileInformationTypes::PulsesRange All() const
    {
        // Spans every point as a half-open range, from 0 to the pulse count.
        return {0, static_cast<std::uint32_t>(store->Pulses().size())};
    }

    // The blocks written since the file was opened.
    Bytes Blocks()
    {
        // Closes the file, so it belongs once at the end of a test, after every write; it returns
        // the bytes after the ten-byte header.
        EXPECT_STREQ(Proxy::CloseFile(), "");
        const auto bytes = TemporaryDirectory::ReadFile(path);
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(tzxHeader.size()), bytes.end());
    }

    std::unique_ptr<PulseListStore> store;
};

TEST_F(TZXRangeBlocks, WritesAGapAsAPauseOfItsRoundedMilliseconds)
{
    // Gaps round to the nearest millisecond. 655354 samples at 10000 Hz are 65535.4 ms (FF FF),
    // while 655355 round to 65536 and are refused. 5 samples at 10000 Hz are 0.5 ms, rounded up to
    // 1. Refused cases add no bytes.
    const struct {
        Pulses pulses;
        std::int32_t rate;
        std::string text;
        Bytes block;
    } cases[] = {
        {{22050, 22050}, 44100, "", {0x20, 0xE8, 0x03}},
        {{1}, 44100, "Gaps with a size of 0 are not written", {}}, // 0.023 ms
        {{655354}, 10000, "", {0x20, 0xFF, 0xFF}}, // 65535.4 ms
        {{655355}, 10000, "Gaps with a size over 65535 milliseconds are not written", {}}, // 65535.5 ms
        {{4}, 10000, "Gaps with a size of 0 are not written", {}},                            // 0.4 ms
        {{5}, 10000, "", {0x20, 0x01, 0x00}},                                                  // 0.5 ms
        {{}, 44100, "Gaps with a size of 0 are not written", {}},
        // The sum is taken in full: 4e9 samples at 100 MHz are 40000 ms.
        {{2000000000, 2000000000}, 100000000, "", {0x20, 0x40, 0x9C}},
    };
    Bytes expected;
    for (const auto& c : cases) {
        Load(c.pulses, c.rate, gap);
        EXPECT_EQ(Proxy::WriteGap(All()), c.text) << c.pulses.size() << " " << c.rate;
        expected.insert(expected.end(), c.block.begin(), c.block.end());
    }
    EXPECT_EQ(Blocks(), expected);
}

TEST_F(TZXRangeBlocks, WritesAPureToneOfTheMeanPulseLength)
{
    Pulses tone(10, 27);
    for (int i = 0; i < 3; ++i) {
        tone[i] = 28; // mean 27.3 samples, 2166.67 T-states at 44100 Hz
    }
    Load(tone, 44100, carrier);
    // 2166.67 T-states round to 2167, written as 77 08 with the count 0A 00.
    EXPECT_STREQ(Proxy::WritePureTone(All()), "");
    // An empty range inside the list is accepted and writes a tone of length 0 and count 0.
    EXPECT_STREQ(Proxy::WritePureTone({4, 4}), ""); // no pulses
    // 825 samples at 44100 Hz are 65476.19 T-states, written as C4 FF; 826 give 65556, past the
    // 16-bit field, and are refused.
    Load({825, 825}, 44100, carrier);                 // 65476 T-states
    EXPECT_STREQ(Proxy::WritePureTone(All()), "");
    Load({826, 826}, 44100, carrier); // 65556 T-states
    EXPECT_STREQ(Proxy::WritePureTone(All()), "Pulse length too long for chunk 12");
    // 65535 pulses, the largest count, each 793.65 T-states, written as 794 (1A 03) with count FF
    // FF.
    Load(Pulses(65535, 10), 44100, carrier);
    EXPECT_STREQ(Proxy::WritePureTone(All()), "");
    EXPECT_EQ(Blocks(), (Bytes{0x12, 0x77, 0x08, 0x0A, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x12, 0xC4, 0xFF, 0x02,
                               0x00, 0x12, 0x1A, 0x03, 0xFF, 0xFF}));
}

TEST_F(TZXRangeBlocks, WritesASequenceOfPulsesCarryingTheRoundingErrorOn)
{
    Load({10, 10, 10}, 44100, row); // 793.65 T-states each
    // Each pulse is rounded so the running total stays nearest the exact one: 793.65 gives 794,
    // the total 1587.3 then needs 793, and 2380.95 needs 794, hence 1A 03, 19 03, 1A 03.
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses(All()), "");
    Load({825}, 44100, row);
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses(All()), "");
    Load({100, 826}, 44100, row);
    // One pulse too long refuses the whole sequence, so its first pulse is not written either.
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses(All()), "Pulse length too long for chunk 13");
    Load({}, 44100, row);
    // An empty list gives a sequence block of count 0.
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses(All()), "");
    EXPECT_EQ(Blocks(), (Bytes{0x13, 0x03, 0x1A, 0x03, 0x19, 0x03, 0x1A, 0x03, 0x13, 0x01, 0xC4, 0xFF, 0x13, 0x00}));
}

TEST_F(TZXRangeBlocks, TakesUpTo255PulsesInASequence)
{
    // 3 samples at 3500000 Hz are exactly 3 T-states; the range from 1 holds 255 pulses, while all
    // 256 are refused.
    Load(Pulses(256, 3), 3500000, row);
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses({1, 256}), "");
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses(All()), "Number of pulses more than 255");
    Bytes expected{0x13, 0xFF};
    for (int i = 0; i < 255; ++i) {
        expected.insert(expected.end(), {0x03, 0x00});
    }
    EXPECT_EQ(Blocks(), expected);
}

TEST_F(TZXRangeBlocks, RefusesARangeThatIsNotWhollyOfTheBlocksColour)
{
    const auto gapText = "The selected range does not completely have gap coloured pulses";
    const auto toneText = "The selected range does not completely have carrier tone coloured pulses";
    const auto rowText = "The selected range does not completely have sequence of pulses, coloured pulses";
    const struct {
        TColor colour;
        const char* (*write)(FileInformation_ns::FileInformationTypes::PulsesRange);
        const char* text;
    } cases[] = {
        {gap, Proxy::WriteGap, gapText},
        {carrier, Proxy::WritePureTone, toneText},
        {row, Proxy::WriteSequenceOfPulses, rowText},
    };
    for (const auto& c : cases) {
        // Puts the one wrong colour at each position in turn, so a check that skipped the first or
        // last point would fail here.
        for (std::size_t odd = 0; odd < 4; ++odd) {
            Load({100, 100, 100, 100}, 44100, c.colour);
            Program().barColours[odd] = other;
            EXPECT_STREQ(c.write(All()), c.text) << odd;
            // A range of one rightly coloured pulse passes.
            const std::uint32_t good = odd == 0 ? 1 : 0;
            EXPECT_STREQ(c.write({good, good + 1}), "") << odd;
        }
        // A single point in another block's colour: gap for the row case, row for the others.
        Load({100}, 44100, row == c.colour ? gap : row);
        EXPECT_STREQ(c.write(All()), c.text);
    }
    // The counts are checked before any colour is read.
    Load(Pulses(65536, 10), 44100, other);
    // Other matches no block, so a colour check would refuse these too; the replies must be the
    // count messages instead.
    EXPECT_STREQ(Proxy::WritePureTone(All()), "Number of pure tone pulses more than 65535");
    EXPECT_STREQ(Proxy::WriteSequenceOfPulses({0, 256}), "Number of pulses more than 255");
    // A failed block leaves the file open.
    EXPECT_STREQ(Proxy::WriteStopTheTape(), "");
    // Only the single-pulse writes passed: four gaps of 100 samples (2 ms, 3 bytes each), four
    // tones of 5 bytes, four one-pulse sequences of 4 bytes, and the 3-byte stop.
    EXPECT_EQ(Blocks().size(), 4u * 3u + 4u * 5u + 4u * 4u + 3u);
}

TEST_F(TZXRangeBlocks, RefusesRangesOutsideThePulseList)
{
    Load({100, 100, 100}, 44100, gap);
    // Every range-taking write, the data blocks included, checks its range the same way.
    const char* (*writes[])(FileInformation_ns::FileInformationTypes::PulsesRange) = {
        Proxy::WriteGap, Proxy::WritePureTone, Proxy::WriteSequenceOfPulses, Proxy::WritePureData,
        Proxy::WriteBlock11};
    for (const auto write : writes) {
        // A start after the end is not a range; an end past the three points, even an empty range
        // at 4, or an end of 0xFFFFFFFF falls outside the list.
        EXPECT_STREQ(write({2, 1}), "Not a range");
        EXPECT_STREQ(write({0, 4}), "Point not in the file range");
        EXPECT_STREQ(write({4, 4}), "Point not in the file range");
        EXPECT_STREQ(write({3, 0xFFFFFFFF}), "Point not in the file range");
    }
    // No refused call wrote anything.
    EXPECT_TRUE(Blocks().empty());
}

} // namespace
