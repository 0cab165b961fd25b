// Over a long session of openings, accepted and refused, of files of different sizes, the process
// holds its memory steady: what it holds is the pulse list, the kept inflated bytes and the chart,
// each as large as the largest file made it, and nothing piles up. Memory is read as the system
// counts it, whichever allocator took it, without the pages of files. This executable's program
// keeps its bars in a chart of its own, which gives its room back between files.
#include "OpenedFile.h"
#include "platform/LargeBlockAllocator.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace OpenedFile_ns;
using namespace TestSupport_ns;

using Chart = std::vector<std::int32_t, Platform_ns::LargeBlockAllocator<std::int32_t>>;

Chart& PulseChart()
{
    static Chart chart;
    return chart;
}

constexpr std::int64_t steadiness = 4 * mebibyte;

// A Z-RLE file in three forms: declaring its true count, one more (refused once counting ends)
// and half (refused once counting passes it).
struct SizedFile {
    std::size_t pulses = 0;
    std::size_t inflatedBytes = 0;
    std::u16string whole;
    std::u16string oneMore;
    std::u16string half;
};

SizedFile MakeFile(const TemporaryDirectory& directory, const std::string& name, std::size_t pulses)
{
    CSWFile file = CSW2File(RandomPulses(pulses), cswZRLE);
    SizedFile made;
    made.pulses = pulses;
    made.inflatedBytes = RLEData(file.pulses).size();
    file.pulseData = file.Data();
    const auto write = [&](const std::string& form, std::size_t declared) {
        file.declaredPulses = static_cast<std::uint32_t>(declared);
        return directory.WriteFile(name + form + ".csw", file.Build()).u16string();
    };
    made.whole = write("", pulses);
    made.oneMore = write("_one_more", pulses + 1);
    made.half = write("_half", pulses / 2);
    return made;
}

// Opens the file as the program does: its chart emptied and its room given back, then room taken
// for the pulses the file declares. The result text.
std::string OpenIntoChart(const std::u16string& name, std::size_t declared)
{
    FakeProgram_ns::Reset();
    Chart().swap(PulseChart());
    PulseChart().reserve(declared);
    return Open(name);
}

std::string OpenWhole(const SizedFile& file)
{
    return OpenIntoChart(file.whole, file.pulses);
}

class OpeningMemory : public testing::Test {
protected:
    void SetUp() override
    {
        if (Platform_ns::addressSanitizer) {
            GTEST_SKIP() << quarantineHoldsFreedBlocks;
        }
        large = MakeFile(directory, "large", 3000000);
        middle = MakeFile(directory, "middle", 1200000);
        small = MakeFile(directory, "small", 400000);
    }

    ~OpeningMemory() override
    {
        Chart().swap(PulseChart());
        FakeProgram_ns::Reset();
    }

    TemporaryDirectory directory;
    SizedFile large;
    SizedFile middle;
    SizedFile small;
};

TEST_F(OpeningMemory, RefusingTheSameFileAgainAndAgainHoldsNoMoreEachTime)
{
    ASSERT_EQ(OpenWhole(large), "");
    std::vector<std::int64_t> afterRefusals;
    for (int refusal = 0; refusal < 20; ++refusal) {
        ASSERT_EQ(OpenIntoChart(middle.oneMore, middle.pulses + 1), "Incorrect number of pulses by -1");
        afterRefusals.push_back(AnonymousResidentBytes());
    }
    EXPECT_LE(afterRefusals.back(), afterRefusals[1] + steadiness)
        << "after the second refusal " << afterRefusals[1] << ", after the last " << afterRefusals.back();
}

TEST_F(OpeningMemory, RoundsOfAcceptedAndRefusedFilesEndWhereTheSecondEnded)
{
    std::vector<std::int64_t> afterRounds;
    for (int round = 0; round < 8; ++round) {
        ASSERT_EQ(OpenWhole(large), "");
        ASSERT_EQ(OpenIntoChart(middle.oneMore, middle.pulses + 1), "Incorrect number of pulses by -1");
        ASSERT_EQ(OpenWhole(small), "");
        ASSERT_EQ(OpenIntoChart(large.half, large.pulses / 2), "Incorrect number of pulses by 1500000");
        afterRounds.push_back(AnonymousResidentBytes());
    }
    for (std::size_t round = 2; round < afterRounds.size(); ++round) {
        SCOPED_TRACE(round + 1);
        EXPECT_LE(afterRounds[round], afterRounds[1] + steadiness) << "after the second round " << afterRounds[1];
    }
}

// At its highest the process holds the largest file's pulses twice (the store's list and the
// chart) and its inflated bytes beyond what it held before the first opening.
TEST_F(OpeningMemory, FilesOfDifferentSizesInTurnTakeNoMoreThanTheLargestFilesPulsesAndBytes)
{
    ::malloc_trim(0); // the room that building the files took and gave back
    const std::int64_t before = AnonymousResidentBytes();
    std::int64_t highest = before;
    for (int round = 0; round < 6; ++round) {
        for (const SizedFile* file : {&large, &small, &middle}) {
            ASSERT_EQ(OpenWhole(*file), "");
            ASSERT_EQ(PulseChart().size(), file->pulses);
            highest = std::max(highest, AnonymousResidentBytes());
        }
    }
    const auto largest = static_cast<std::int64_t>(2 * large.pulses * sizeof(std::int32_t) + large.inflatedBytes);
    EXPECT_LE(highest - before, largest + mebibyte) << "the largest file's pulses and bytes " << largest;
}

} // namespace

// The program's chart: each bar appended to it.
void UserInterfaceFacade_ns::UIFacade::EnterValueInChart(std::int32_t pulseLength)
{
    PulseChart().push_back(pulseLength);
}
