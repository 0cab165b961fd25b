/*
 * Checks pulse range validation, the longest wave and pulse lengths allowed at a given sampling
 * rate, and the bands of accepted wave and pulse lengths. The bands come either from stored
 * expected lengths or from an expected frequency, and a later call with stored lengths replaces
 * the frequency again. A last test times ZX81 bit gaps over ranges of waves.
 */
#include "pulses_information/PulseQuerying.h"
#include "support/PulseListStore.h"
#include "WaveFixtures.h"

#include <gtest/gtest.h>

namespace {

using PulsesInformation_ns::pulseQuerying;
using TestSupport_ns::PulseListStore;
using WaveFixtures_ns::ThrownText;

// ThrownText gives an empty text when nothing is thrown. A reversed span is reported by its count:
// {3, 1} is two back and reports no pulses, {3, 2} is one back and reports the odd count.
TEST(PulseQuerying, ARangeMustHoldAPositiveEvenNumberOfPulses)
{
    const PulseListStore store({1, 2, 3, 4, 5});
    const auto begin = store.GetPulsesBegin();
    const struct {
        std::ptrdiff_t first, last;
        const char* text;
    } cases[] = {
        {0, 0, "No pulses in range"},
        {0, 1, "Not an even quantity of pulses"},
        {0, 2, ""},
        {0, 3, "Not an even quantity of pulses"},
        {1, 5, ""},
        {3, 1, "No pulses in range"},
        {3, 2, "Not an even quantity of pulses"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThrownText([&] { pulseQuerying->CheckPulsesRange(begin + c.first, begin + c.last); }), c.text)
            << c.first << ".." << c.last;
    }
}

// At 11025 Hz the wave limit is 29 but the pulse limit 15, so the pulse limit is not the wave
// limit halved and truncated. At 1 Hz both are 0.
TEST(PulseQuerying, TheLongestLengthsFollowTheSamplingRate)
{
    const struct {
        std::int32_t rate;
        int wave, pulse;
    } cases[] = {{11025, 29, 15}, {22050, 59, 29}, {44100, 118, 59}, {48000, 128, 64}, {1, 0, 0}, {750, 2, 1}};
    for (const auto& c : cases) {
        const PulseListStore store({}, c.rate);
        EXPECT_EQ(pulseQuerying->GetMaximumWaveLength(), c.wave) << c.rate;
        EXPECT_EQ(pulseQuerying->GetMaximumPulseLength(), c.pulse) << c.rate;
    }
}

// Inclusive edges of the lengths a test accepts.
struct Band {
    int lowestAccepted, highestAccepted;
};

// Probes only the four values at and just beyond each edge of the band.
template <typename Test>
void ExpectBand(Test&& test, Band band)
{
    EXPECT_FALSE(test(band.lowestAccepted - 1));
    EXPECT_TRUE(test(band.lowestAccepted));
    EXPECT_TRUE(test(band.highestAccepted));
    EXPECT_FALSE(test(band.highestAccepted + 1));
}

// SetExpectedLengths takes the pulse length then the wave length: wave 13 gives 11 to 15 and pulse
// 8 gives 6 to 10. SetExpectedThreeLengths puts the second wave length in the middle, so 26 gives
// 22 to 30.
TEST(PulseQuerying, LengthsAreTestedAgainstStoredLengths)
{
    const PulseListStore store({}, 44100);
    pulseQuerying->SetExpectedLengths(8.0, 13.0);
    ExpectBand([](int v) { return pulseQuerying->IsWaveLengthExpected(v); }, {11, 15});
    ExpectBand([](int v) { return pulseQuerying->IsPulseLengthExpected(v); }, {6, 10});
    EXPECT_DOUBLE_EQ(pulseQuerying->GetExpectedWaveLength(), 13.0);
    EXPECT_DOUBLE_EQ(pulseQuerying->GetExpectedPulseLength(), 8.0);

    pulseQuerying->SetExpectedThreeLengths(8.0, 26.0, 13.0);
    ExpectBand([](int v) { return pulseQuerying->IsSecondWaveLengthExpected(v); }, {22, 30});
    // Two lengths keep the second wave length set before.
    pulseQuerying->SetExpectedLengths(4.0, 6.5);
    ExpectBand([](int v) { return pulseQuerying->IsSecondWaveLengthExpected(v); }, {22, 30});
    ExpectBand([](int v) { return pulseQuerying->IsWaveLengthExpected(v); }, {6, 7});
}

// At 44100 Hz, 1200 Hz gives a wave of 44100 / 1200 = 36.75 samples and a pulse of half that. The
// second wave band follows the frequency too, but the stored 2.0 comes back once stored lengths
// are set again.
TEST(PulseQuerying, LengthsAreTestedAgainstAFrequency)
{
    const PulseListStore store({}, 44100);
    pulseQuerying->SetExpectedThreeLengths(1.0, 2.0, 3.0);
    pulseQuerying->SetExpectedFrequency(1200.0);
    EXPECT_DOUBLE_EQ(pulseQuerying->GetExpectedWaveLength(), 36.75);
    EXPECT_DOUBLE_EQ(pulseQuerying->GetExpectedPulseLength(), 18.375);
    ExpectBand([](int v) { return pulseQuerying->IsWaveLengthExpected(v); }, {32, 42});
    ExpectBand([](int v) { return pulseQuerying->IsSecondWaveLengthExpected(v); }, {32, 42});
    ExpectBand([](int v) { return pulseQuerying->IsPulseLengthExpected(v); }, {14, 22});
    // The stored lengths stay for the next change to them.
    pulseQuerying->SetExpectedLengths(8.0, 13.0);
    ExpectBand([](int v) { return pulseQuerying->IsSecondWaveLengthExpected(v); }, {2, 2});
}

// 1.1 to 1.5 ms is 11 to 15 samples here: waves of 12 and 14 samples are gaps, 10 and 16 are not,
// and three waves together lasting 13 samples count as one gap.
TEST(PulseQuerying, AZX81BitGapLastsFrom1point1To1point5Milliseconds)
{
    // At 10 kHz a sample lasts 0.1 ms.
    const PulseListStore store({6, 6, 7, 7, 5, 5, 8, 8, 2, 2, 2, 2, 3, 2}, 10000);
    pulseQuerying->SetExpectedFrequency(1.0);
    const struct {
        std::uint32_t first, end;
        bool gap;
    } cases[] = {{0, 2, true}, {2, 4, true}, {4, 6, false}, {6, 8, false}, {8, 14, true}};
    for (const auto& c : cases) {
        // Turns a half-open point range into a pair of wave iterators.
        const auto waves = store.GetWaveRangeIterators({c.first, c.end});
        EXPECT_EQ(pulseQuerying->IsWaveTimeZX81BitGap(waves.first, waves.second), c.gap) << c.first;
    }
}

} // namespace
