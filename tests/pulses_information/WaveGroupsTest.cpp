/*
 * Tests the wave-length histogram WaveLengthCounts and the search for two or three groups of wave
 * lengths separated by empty stretches. The Histogram helper turns (length, count) lists into a
 * pulse store, takes wave iterators over the whole list and counts them, so each index into counts
 * is a wave length in samples. FindCentresOfZeroedSections returns true on failure; otherwise it
 * sets iterators to the centres of the empty stretches, which the helper turns back into lengths.
 * The smoothing window that decides which lengths count as empty depends on the sampling rate of
 * the live store.
 */
#include "pulses_information/FindCentresOfZeroedSectionsImpl.h"
#include "pulses_information/PulseQuerying.h"
#include "pulses_information/WaveGroups.h"
#include "support/PulseListStore.h"
#include "WaveFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using PulsesInformation_ns::FindCentresOfZeroedSections;
using PulsesInformation_ns::SumWaveGroup;
using PulsesInformation_ns::WaveLengthCounts;
using TestSupport_ns::PulseListStore;
using WaveFixtures_ns::PulsesOfWaves;
using WaveFixtures_ns::ThrownText;

using Waves = std::initializer_list<std::pair<std::int32_t, std::int32_t>>;

// The histogram of some waves at a sampling rate.
class Histogram {
public:
    Histogram(std::int32_t rate, Waves waves)
        : store(PulsesOfWaves(waves), rate),
          range(store.MakeWaveIterators({store.GetPulsesBegin(), store.GetPulsesEnd()})),
          counts(range.first, range.second)
    {
    }

    // The boundaries' wave lengths, or nothing when the groups are not found.
    std::optional<std::ptrdiff_t> TwoGroups() const
    {
        WaveLengthCounts::CountsIterator centre;
        if (FindCentresOfZeroedSections(counts, centre)) {
            return std::nullopt;
        }
        // The centre's distance from the start of counts is a wave length. For example, waves of
        // 18 and 37 give 28, about midway at 27.5.
        return centre - counts.counts.begin();
    }

    std::optional<std::pair<std::ptrdiff_t, std::ptrdiff_t>> ThreeGroups() const
    {
        WaveLengthCounts::CountsIterator first;
        WaveLengthCounts::CountsIterator second;
        if (FindCentresOfZeroedSections(counts, first, second)) {
            return std::nullopt;
        }
        return std::pair{first - counts.counts.begin(), second - counts.counts.begin()};
    }

    // The members are initialised in declaration order: range reads store's pulses and counts
    // reads range, so reordering them would read members not yet built.
    PulseListStore store;
    FileInformation_ns::FileInformation::WaveIteratorsPair range;
    WaveLengthCounts counts;
};

TEST(WaveLengthCounts, CountsEveryWaveLengthUpToTheLongestAnalysable)
{
    // Waves of 18, 118 and 37 samples give counts indexed 0 to 118, one entry per length up to the
    // longest wave.
    const Histogram histogram(44100, {{18, 2}, {118, 1}, {37, 3}});
    ASSERT_EQ(histogram.counts.counts.size(), 119u);
    std::vector<std::int32_t> expected(119, 0);
    expected[18] = 2;
    expected[37] = 3;
    expected[118] = 1;
    EXPECT_EQ(histogram.counts.counts, expected);
    // analysableLengths is 119 at 44100 Hz whatever the waves are, so lengths 0 to 118 can be
    // counted and 119 is refused below.
    EXPECT_EQ(histogram.counts.analysableLengths, 119u);

    // Counts past the longest wave of the range would all be 0: they are left out.
    const Histogram shorter(44100, {{18, 2}, {37, 3}});
    EXPECT_EQ(shorter.counts.counts, std::vector<std::int32_t>(expected.begin(), expected.begin() + 38));
    EXPECT_EQ(shorter.counts.analysableLengths, 119u);

    // Waves of 18, 18 and 119 make six pulses, all inside the range {0, 6}.
    const PulseListStore store(PulsesOfWaves({{18, 2}, {119, 1}}), 44100);
    const auto range = store.GetWaveRangeIterators({0, 6});
    EXPECT_EQ(ThrownText([&] { WaveLengthCounts counts(range.first, range.second); }),
              "A wavelength is too big to be analysed");

    // No length outside the counts is used as an index, not even one below zero.
    const PulseListStore negative({-5, 2}, 44100);
    // The pulses -5 and 2 form one wave of -3 samples, which is refused with the same message as a
    // wave that is too long.
    const auto negativeRange = negative.GetWaveRangeIterators({0, 2});
    EXPECT_EQ(ThrownText([&] { WaveLengthCounts counts(negativeRange.first, negativeRange.second); }),
              "A wavelength is too big to be analysed");
}

TEST(WaveLengthCounts, AnOddPulseAtTheEndOfTheRangeIsNotCounted)
{
    // Range {0, 5} pairs 9 + 9 and 10 + 10 and leaves the fifth pulse alone. The longest counted
    // wave is therefore 20, and counts has 21 entries.
    const PulseListStore store({9, 9, 10, 10, 30, 30}, 44100);
    const auto range = store.GetWaveRangeIterators({0, 5});
    const WaveLengthCounts counts(range.first, range.second);
    EXPECT_EQ(counts.counts[18], 1);
    EXPECT_EQ(counts.counts[20], 1);
    EXPECT_EQ(counts.counts.size(), 21u);
}

TEST(WaveGroups, SumsTheLengthsAndCountsOfAStretch)
{
    const Histogram histogram(44100, {{18, 10}, {20, 1}, {37, 10}});
    const auto begin = histogram.counts.counts.begin();
    // Lengths 0 to 27 hold ten waves of 18 and one of 20: 180 + 20 = 200 samples in 11 waves. The
    // waves of 37 lie past the end.
    const auto totals = SumWaveGroup(histogram.counts, begin, begin + 28);
    EXPECT_EQ(totals.totalLength, 200);
    EXPECT_EQ(totals.waveCount, 11);
    const auto empty = SumWaveGroup(histogram.counts, begin + 28, begin + 28);
    EXPECT_EQ(empty.totalLength, 0);
    EXPECT_EQ(empty.waveCount, 0);
}

TEST(WaveGroups, TheSmoothingWindowFollowsTheSamplingRate)
{
    // In this table the window is always odd. It is 3 up to 349999 Hz, grows by two per step from
    // 350000 Hz and reaches 127 just below 12750000 Hz. The table also fixes 3 at 12750000 Hz and
    // 5 at 25950000 Hz.
    const struct {
        std::int32_t rate;
        int window;
    } cases[] = {{1, 3},        {44100, 3},    {192000, 3},    {349999, 3},    {350000, 5},   {549999, 5},
                 {550000, 7},   {886724, 9},   {985248, 11},   {1022727, 11},  {3500000, 35}, {12749999, 127},
                 {12750000, 3}, {25949999, 3}, {25950000, 5}};
    for (const auto& c : cases) {
        // The empty store only sets the rate that SmoothingWindow reads.
        const PulseListStore store({}, c.rate);
        EXPECT_EQ(FindCentresOfZeroedSectionsImpl::SmoothingWindow(), c.window) << c.rate;
    }
}

TEST(WaveGroups, FindsTwoOrThreeGroupsOnlyWhenTheHistogramShowsExactlyThatMany)
{
    using Boundaries = std::pair<std::ptrdiff_t, std::ptrdiff_t>;
    // At 44100 Hz the window is 3. Each boundary is the centre of an empty stretch, about midway
    // between the lengths around it: 18 and 37 give 28, 37 and 60 give 49, and 20 and 24 leave the
    // single empty length 22. TwoGroups succeeds only on exactly two groups, and ThreeGroups only
    // on exactly three.
    const struct {
        const char* name;
        Waves waves;
        std::optional<std::ptrdiff_t> two;
        std::optional<Boundaries> three;
    } cases[] = {
        {"one stretch", {{18, 10}}, std::nullopt, std::nullopt},
        {"two stretches", {{18, 10}, {37, 10}}, 28, std::nullopt},
        {"three stretches", {{18, 10}, {37, 10}, {60, 10}}, std::nullopt, Boundaries{28, 49}},
        {"four stretches", {{18, 10}, {37, 10}, {60, 10}, {90, 10}}, std::nullopt, std::nullopt},
        {"second reaching the last length", {{18, 10}, {117, 10}, {118, 10}}, std::nullopt, std::nullopt},
        {"third reaching the last length", {{18, 10}, {60, 10}, {118, 10}}, std::nullopt, Boundaries{39, 89}},
        {"empty stretch of one length", {{20, 30}, {24, 30}}, 22, std::nullopt},
        {"empty stretch of two lengths", {{20, 30}, {25, 30}}, 23, std::nullopt},
        {"empty stretch of three lengths", {{20, 30}, {26, 30}}, 23, std::nullopt},
        {"small counts smoothed away", {{20, 10}, {21, 10}, {40, 1}, {60, 10}, {61, 10}}, 41, std::nullopt},
        {"a wave hidden on the boundary", {{20, 10}, {40, 1}, {60, 10}}, std::nullopt, std::nullopt},
        {"no waves", {}, std::nullopt, std::nullopt},
    };
    // In the two cases with one wave at 40, that wave counts as empty. Between 21 and 60 the
    // boundary is 41 (40.5). Between 20 and 60 it would be 40, the lone wave's own length, and
    // that case finds no groups.
    for (const auto& c : cases) {
        const Histogram histogram(44100, c.waves);
        EXPECT_EQ(histogram.TwoGroups(), c.two) << c.name;
        EXPECT_EQ(histogram.ThreeGroups(), c.three) << c.name;
    }
}

TEST(WaveGroups, LengthsBelowAThreeHundredthOfAllWavesCountAsEmpty)
{
    // Three blocks of 10 lengths with 100 waves each smooth to a total of 3000; a fourth, single
    // length adds three smoothed entries of a third of its count. The threshold is 10.
    const Histogram below(44100, {{20, 100}, {21, 100}, {22, 100}, {23, 100}, {24, 100}, {25, 100}, {26, 100},
                                  {27, 100}, {28, 100}, {29, 100}, {50, 100}, {51, 100}, {52, 100}, {53, 100},
                                  {54, 100}, {55, 100}, {56, 100}, {57, 100}, {58, 100}, {59, 100}, {80, 100},
                                  {81, 100}, {82, 100}, {83, 100}, {84, 100}, {85, 100}, {86, 100}, {87, 100},
                                  {88, 100}, {89, 100}, {105, 27}});
    // 27 waves smoothed over three entries give 9 each, which is below the threshold of 10. Length
    // 105 then counts as empty, and the three blocks give the boundaries 40 and 70. With 30 waves
    // each entry is 10, which is not below the threshold, and the fourth group makes ThreeGroups
    // fail.
    EXPECT_EQ(below.ThreeGroups(), (std::pair<std::ptrdiff_t, std::ptrdiff_t>{40, 70}));
    const Histogram at(44100, {{20, 100}, {21, 100}, {22, 100}, {23, 100}, {24, 100}, {25, 100}, {26, 100},
                               {27, 100}, {28, 100}, {29, 100}, {50, 100}, {51, 100}, {52, 100}, {53, 100},
                               {54, 100}, {55, 100}, {56, 100}, {57, 100}, {58, 100}, {59, 100}, {80, 100},
                               {81, 100}, {82, 100}, {83, 100}, {84, 100}, {85, 100}, {86, 100}, {87, 100},
                               {88, 100}, {89, 100}, {105, 30}});
    EXPECT_EQ(at.ThreeGroups(), std::nullopt);
}

TEST(WaveGroups, WideWindowsAreNotThinned)
{
    // At 985248 Hz (window 11) a single wave far from the others still makes a stretch.
    EXPECT_EQ(Histogram(985248, {{324, 20}, {600, 20}}).TwoGroups(), 462);
    // 462 is midway between 324 and 600. Adding six waves at 1000 makes a third group, so
    // TwoGroups fails.
    EXPECT_EQ(Histogram(985248, {{324, 20}, {600, 20}, {1000, 6}}).TwoGroups(), std::nullopt);
}

TEST(WaveGroups, AHistogramTooShortForTheSmoothingHasNoGroups)
{
    // Below 938 Hz the histogram holds fewer entries than the window needs.
    for (std::int32_t rate = 1; rate <= 1200; ++rate) {
        std::int32_t longest = 0;
        {
            const PulseListStore probe({}, rate);
            // The probe store is scoped to this block, so it is destroyed before the histogram
            // builds its own store at the same rate.
            longest = PulsesInformation_ns::pulseQuerying->GetMaximumWaveLength();
        }
        // The histogram holds waves of at most 2 samples plus waves of the longest analysable
        // length, so its size follows the rate.
        const Histogram histogram(rate, {{std::min(longest, 2), 3}, {longest, 5}});
        if (rate < 938) {
            EXPECT_EQ(histogram.TwoGroups(), std::nullopt) << rate;
            EXPECT_EQ(histogram.ThreeGroups(), std::nullopt) << rate;
        } else {
            // From 938 Hz the results are not checked; these calls only have to complete without
            // throwing.
            histogram.TwoGroups();
            histogram.ThreeGroups();
        }
    }
}

} // namespace
