/*
 * Checks the time queries of the shared timeQuerying object and its Proxy forms against small
 * pulse lists installed by a PulseListStore, where a pulse's length in samples divided by the
 * store's rate gives its seconds. FindPointAtTime reports failure as text and must leave its
 * output point untouched then. CheckTimeIsInRange is true for times at or past the total duration.
 * On a forty-minute tape the 32-bit sample sums are expected to saturate at the int32 maximum
 * while times in seconds stay exact. The Proxy forms of GetTimeSpan and GetTimeBeforePoint throw
 * std::runtime_error with fixed texts for bad points.
 */
#include "pulses_information/TimeQuerying.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"
#include "WaveFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using PulsesInformation_ns::timeQuerying;
using TestSupport_ns::PulseListStore;
using WaveFixtures_ns::ThrownText;
namespace Proxy = PulsesInformation_ns::TimeQueryingProxy;

// NaN compares false with every value, so these cases check that a NaN time is refused rather than
// matched to some point.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Sentinel written into output points before each call, so a test can see whether a failing call
// wrote to it.
constexpr std::uint32_t untouched = 77;

TEST(TimeQuerying, FindsThePointWhoseEndTimeFirstReachesTheTime)
{
    // Pulses of 10, 20 and 30 samples at 10 Hz last 1, 2 and 3 s, so the points end at 1, 3 and 6
    // s. A time exactly at an end belongs to the earlier point: 3.0 gives 1 and 3.01 gives 2. Zero
    // and negative times give point 0, and anything past 6 s or NaN fails.
    const PulseListStore store({10, 20, 30}, 10);
    const struct {
        double seconds;
        const char* text;
        std::uint32_t point;
    } cases[] = {
        {0.0, "", 0},     {-0.0, "", 0},    {-1.0, "", 0},    {0.5, "", 0},
        {1.0, "", 0},     {1.01, "", 1},    {3.0, "", 1},     {3.01, "", 2},
        {6.0, "", 2},     {6.01, "Time requested out of range", untouched},
        {notANumber, "Time requested out of range", untouched},
    };
    for (const auto& c : cases) {
        std::uint32_t point = untouched;
        EXPECT_EQ(timeQuerying->FindPointAtTime(c.seconds, point), c.text) << c.seconds;
        EXPECT_EQ(point, c.point) << c.seconds;
    }
}

TEST(TimeQuerying, TheStartTimeOfAPointFallsOnThePointBefore)
{
    // With 7, 11, 13 and 17 samples at 3 Hz the end times are not round numbers, so
    // GetTimeBeforePoint(p), the first p pulses over the rate, must land exactly on the end of
    // point p - 1.
    const PulseListStore store({7, 11, 13, 17}, 3);
    for (std::uint32_t p = 1; p < 4; ++p) {
        std::uint32_t point = untouched;
        EXPECT_EQ(timeQuerying->FindPointAtTime(timeQuerying->GetTimeBeforePoint(p), point), "");
        EXPECT_EQ(point, p - 1);
    }
}

TEST(TimeQuerying, OnAnEmptyPulseListOnlyTimeZeroHasAPoint)
{
    // An empty store has a total time of 0, so only time 0 finds point 0. Here -1.0 fails, and
    // CheckTimeIsInRange is already true at 0.
    const PulseListStore store;
    std::uint32_t point = untouched;
    EXPECT_EQ(timeQuerying->FindPointAtTime(0.0, point), "");
    EXPECT_EQ(point, 0u);
    point = untouched;
    EXPECT_EQ(timeQuerying->FindPointAtTime(1.0, point), "Time requested out of range");
    EXPECT_EQ(timeQuerying->FindPointAtTime(-1.0, point), "Time requested out of range");
    EXPECT_EQ(point, untouched);
    EXPECT_TRUE(timeQuerying->CheckTimeIsInRange(0.0));
}

TEST(TimeQuerying, ATimeAtOrAfterTheEndOfTheFileIsOutOfRange)
{
    const PulseListStore store({10, 20, 30}, 10);
    // The total is 6 s, so CheckTimeIsInRange is true from 6.0 on and for NaN. It is false below
    // the total and for negative times.
    EXPECT_TRUE(timeQuerying->CheckTimeIsInRange(6.0));
    EXPECT_TRUE(timeQuerying->CheckTimeIsInRange(7.0));
    EXPECT_TRUE(timeQuerying->CheckTimeIsInRange(notANumber));
    EXPECT_FALSE(timeQuerying->CheckTimeIsInRange(5.999));
    EXPECT_FALSE(timeQuerying->CheckTimeIsInRange(-1.0));
    EXPECT_TRUE(Proxy::CheckTimeIsInRange(6.0));
    EXPECT_FALSE(Proxy::CheckTimeIsInRange(0.0));
}

TEST(TimeQuerying, TimesAndSumsOfPulsesAndWaves)
{
    // 3, 5, 7 and 9 samples at 8 Hz: the first two pulses take 8/8 = 1 s and all four take 24/8 =
    // 3 s.
    const PulseListStore store({3, 5, 7, 9}, 8);
    const auto begin = store.GetPulsesBegin();
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeBeforePoint(0), 0.0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeBeforePoint(2), 1.0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeBeforePoint(4), 3.0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetPulseTime(begin + 3), 9.0 / 8.0);
    // Pulses 1 and 2 give (5 + 7) / 8 = 1.5 s; the end iterator is excluded.
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeOfPulses(begin + 1, begin + 3), 1.5);
    EXPECT_EQ(timeQuerying->SumPulseLengths(begin, begin + 4), 24);
    EXPECT_EQ(timeQuerying->SumPulseLengths(begin + 2, begin + 2), 0);

    // Points 0 to 4 make the waves 3 + 5 and 7 + 9, so the wave sums match the pulse sums.
    const auto waves = store.GetWaveRangeIterators({0, 4});
    EXPECT_EQ(timeQuerying->SumWaveLengths(waves.first, waves.second), 24);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeOfWaves(waves.first, waves.second), 3.0);
    EXPECT_EQ(timeQuerying->SumWaveLengths(waves.first, waves.first), 0);

    std::int32_t samples = -1;
    // GetTimeSpan also writes the sample count: pulses 1 to 3 hold 5 + 7 + 9 = 21 samples, which
    // is 21/8 s.
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeSpan(begin + 1, begin + 1, samples), 0.0);
    EXPECT_EQ(samples, 0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeSpan(begin + 1, begin + 4, samples), 21.0 / 8.0);
    EXPECT_EQ(samples, 21);
}

TEST(TimeQuerying, AWaveSumOverAnOddRangeStopsBeforeTheLastPulse)
{
    // Five pulses pair into the waves 3 + 5 and 7 + 9. The unpaired fifth pulse of 11 is dropped,
    // and the 1000 beyond the range is never reached.
    const PulseListStore store({3, 5, 7, 9, 11, 1000}, 8);
    const auto waves = store.GetWaveRangeIterators({0, 5});
    EXPECT_EQ(timeQuerying->SumWaveLengths(waves.first, waves.second), 24);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeOfWaves(waves.first, waves.second), 3.0);
}

TEST(TimeQuerying, AFortyMinuteCommodoreTapeGivesCorrectTimes)
{
    // 2400 pulses of one second each at the C64 PAL clock: 2364595200 cycles in all.
    constexpr std::int32_t clock = 985248;
    const PulseListStore store(std::vector<std::int32_t>(2400, clock), clock);
    const auto begin = store.GetPulsesBegin();
    const auto end = store.GetPulsesEnd();

    // 2200 pulses already hold 2200 × 985248 = 2167545600 samples, past the int32 maximum
    // 2147483647, yet the time is exact.
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeBeforePoint(2400), 2400.0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeBeforePoint(2200), 2200.0);
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeOfPulses(begin, end), 2400.0);
    const auto waves = store.MakeWaveIterators({begin, end});
    EXPECT_DOUBLE_EQ(timeQuerying->GetTimeOfWaves(waves.first, waves.second), 2400.0);

    std::uint32_t point = untouched;
    // Pulse 2399 spans 2399 to 2400 s, so 2399.5 lands in it; 2200.0 is the exact end of pulse
    // 2199.
    EXPECT_EQ(timeQuerying->FindPointAtTime(2399.5, point), "");
    EXPECT_EQ(point, 2399u);
    EXPECT_EQ(timeQuerying->FindPointAtTime(2200.0, point), "");
    EXPECT_EQ(point, 2199u);
    EXPECT_FALSE(timeQuerying->CheckTimeIsInRange(2399.9));

    // Only the sums that are 32-bit results are held at their limit.
    EXPECT_EQ(timeQuerying->SumPulseLengths(begin, end), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(timeQuerying->SumWaveLengths(waves.first, waves.second), std::numeric_limits<std::int32_t>::max());
    double seconds = 0.0;
    std::int32_t samples = 0;
    // The proxy takes the point range {0, 2400}, with the pulse count as its end. It writes the
    // seconds exactly while the samples saturate.
    Proxy::GetTimeSpan({0, 2400}, seconds, samples);
    EXPECT_DOUBLE_EQ(seconds, 2400.0);
    EXPECT_EQ(samples, std::numeric_limits<std::int32_t>::max());
    EXPECT_DOUBLE_EQ(Proxy::GetTimeBeforePoint(2400), 2400.0);
}

TEST(TimeQueryingProxy, GetTimeSpanRefusesRangesOutsideThePulseList)
{
    // With three pulses a range is a pair of points from 0 to 3, and the first must not exceed the
    // second. {4, 2} reports "Not a range", so the order is checked before the bounds.
    const PulseListStore store({10, 20, 30}, 10);
    double seconds = -1.0;
    std::int32_t samples = -1;
    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({2, 1}, seconds, samples); }), "Not a range");
    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({4, 2}, seconds, samples); }), "Not a range");
    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({0, 4}, seconds, samples); }), "Point not in the file range");
    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({4, 4}, seconds, samples); }), "Point not in the file range");
    // The failing calls leave both outputs at their -1 starting values.
    EXPECT_EQ(seconds, -1.0);
    EXPECT_EQ(samples, -1);

    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({1, 3}, seconds, samples); }), "");
    // Points 1 to 3 cover pulses of 20 and 30 samples: 50 samples, which is 5 s at 10 Hz.
    EXPECT_DOUBLE_EQ(seconds, 5.0);
    EXPECT_EQ(samples, 50);
    EXPECT_EQ(ThrownText([&] { Proxy::GetTimeSpan({3, 3}, seconds, samples); }), "");
    EXPECT_DOUBLE_EQ(seconds, 0.0);
    EXPECT_EQ(samples, 0);
}

TEST(TimeQueryingProxy, GetTimeBeforePointTakesPointsUpToThePulseCount)
{
    const PulseListStore store({10, 20, 30}, 10);
    EXPECT_DOUBLE_EQ(Proxy::GetTimeBeforePoint(0), 0.0);
    EXPECT_DOUBLE_EQ(Proxy::GetTimeBeforePoint(3), 6.0);
    // Points run from 0 up to the pulse count 3; both 4 and the largest uint32 value are refused.
    EXPECT_EQ(ThrownText([] { Proxy::GetTimeBeforePoint(4); }), "Point not in the file range");
    EXPECT_EQ(ThrownText([] { Proxy::GetTimeBeforePoint(0xFFFFFFFF); }), "Point not in the file range");
}

TEST(TimeQueryingProxy, FindPointAtTimeLeavesThePointAloneOnFailure)
{
    const PulseListStore store({10, 20, 30}, 10);
    std::uint32_t point = untouched;
    // Pulse 1 spans 1 to 3 s, so 2.0 gives point 1. These calls are made outside ThrownText, so
    // they must return without throwing, even for 60 s, which is far past the 6 s total.
    Proxy::FindPointAtTime(2.0, point);
    EXPECT_EQ(point, 1u);
    point = untouched;
    Proxy::FindPointAtTime(60.0, point);
    EXPECT_EQ(point, untouched);
}

} // namespace
