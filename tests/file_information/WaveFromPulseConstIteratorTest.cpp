/*
 * Checks that the wave iterator reads two pulses as one wave. Dereferencing gives the sum of the
 * pair, and each increment moves two pulses on. HasWaveBefore stops a walk once fewer than two
 * pulses remain before the end, so a range with an odd number of pulses is never read past its
 * end.
 */
#include "file_information/WaveFromPulseConstIterator.h"
#include "support/PulseListStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using FileInformation_ns::WaveFromPulseConstIterator;

// Walks with HasWaveBefore rather than with inequality, because with an odd range the position
// would step over the end and never equal it.
std::vector<std::int32_t> WalkWaves(WaveFromPulseConstIterator first, const WaveFromPulseConstIterator& last)
{
    std::vector<std::int32_t> waves;
    for (; first.HasWaveBefore(last); ++first) {
        waves.push_back(*first);
    }
    return waves;
}

TEST(WaveFromPulseConstIterator, StepsTwoPulsesAndReadsTheirSum)
{
    const TestSupport_ns::PulseListStore store({1, 2, 3, 4, 5, 6, 7, 8});
    const auto waves = store.GetWaveRangeIterators({0, 6});
    // Range 0..6 holds pulses 1 to 6, so the waves are 1+2=3, 3+4=7 and 5+6=11, and pulses 7 and 8
    // stay unread.
    EXPECT_EQ(WalkWaves(waves.first, waves.second), (std::vector<std::int32_t>{3, 7, 11}));

    auto position = waves.first;
    ++position;
    ++position;
    ++position;
    EXPECT_TRUE(position == waves.second);
    // Three steps of two pulses land on point 6, the same place the range's end iterator marks.
    EXPECT_EQ(store.GetPointFromIterator(position.GetIterator()), 6u);
}

TEST(WaveFromPulseConstIterator, AWalkNeverPassesTheEndOfAnOddRange)
{
    // Pulses 8 and 9 lie beyond the range and must not be read.
    const TestSupport_ns::PulseListStore store({1, 2, 3, 4, 5, 100, 200});
    // {0,5} pairs pulses 1+2 and 3+4 and leaves the fifth unpaired. A single pulse, an empty range
    // and an end before the start each give no wave.
    for (const auto& [range, expected] : std::vector<std::pair<FileInformation_ns::FileInformationTypes::PulsesRange,
                                                               std::vector<std::int32_t>>>{
             {{0, 5}, {3, 7}}, {{0, 1}, {}}, {{4, 5}, {}}, {{2, 2}, {}}, {{3, 1}, {}}}) {
        const auto pulses = store.Pulses();
        const WaveFromPulseConstIterator first(pulses.begin() + range.firstPoint);
        const WaveFromPulseConstIterator last(pulses.begin() + range.endPoint);
        EXPECT_EQ(WalkWaves(first, last), expected) << range.firstPoint << ".." << range.endPoint;
    }
}

TEST(WaveFromPulseConstIterator, AWaveLongerThanThirtyTwoBitsIsHeldAtTheLimit)
{
    const TestSupport_ns::PulseListStore store({2000000000, 2000000000});
    // 2000000000 + 2000000000 = 4000000000 exceeds the 32-bit maximum, so the sum is held at
    // 2147483647.
    EXPECT_EQ(*store.GetWaveRangeIterators({0, 2}).first, 2147483647);
}

} // namespace
