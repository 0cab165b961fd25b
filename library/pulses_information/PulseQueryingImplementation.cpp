/*
 * Implements length tests for tape decoders. The expectation comes either from a frequency
 * combined with the file's sampling rate, or from lengths set directly, and useFrequency selects
 * which. Because the state lives in one shared object, a decoder must set its expectation before
 * testing, and the last setter called wins. Each test accepts a length within expected / divisor
 * of the expected value.
 */
#include "pulses_information/PulseQueryingImplementation.h"

#include "frame/GlobalTypes.h"
#include "pulses_information/TimeQuerying.h"

#include <cmath>
#include <stdexcept>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;

// The gap between two ZX81 bits.
constexpr double zx81BitGapSeconds = 0.0013;

// The single instance behind pulseQuerying; every decoder shares its expectation state.
PulseQueryingImplementation pulseQueryingObject;

double SamplingRate()
{
    return fileInformation->GetSamplingRate();
}

bool IsWithinTolerance(int length, double expected, double toleranceDivisor)
{
    // Example: expected 20 with divisor 4 accepts lengths 15 to 25.
    return std::fabs(length - expected) <= expected / toleranceDivisor;
}

} // namespace

PulseQuerying* const pulseQuerying = &pulseQueryingObject;

void PulseQueryingImplementation::CheckPulsesRange(PulseIterator first, PulseIterator last) const
{
    const auto pulses = last - first;
    if (GlobalTypes_ns::IsOdd(static_cast<std::int32_t>(pulses))) { // bit 0 survives the cut
        throw std::runtime_error(oddQuantityOfPulsesMessage);
    }
    // A reversed range holds no pulses either.
    if (pulses <= 0) {
        // A reversed range gives a negative count and an empty one gives zero; both throw this.
        throw std::runtime_error(noPulsesInRangeMessage);
    }
}

int PulseQueryingImplementation::GetMaximumPulseLength() const
{
    // A pulse of 1/750 s, rounded: at 44100 Hz, 58.8 + 0.5 truncates to 59.
    return static_cast<int>(SamplingRate() * (1.0 / 750.0) + 0.5);
}

int PulseQueryingImplementation::GetMaximumWaveLength() const
{
    // A wave of 1/375 s, rounded: at 44100 Hz, 117.6 + 0.5 truncates to 118.
    return static_cast<int>(SamplingRate() * (1.0 / 375.0) + 0.5);
}

void PulseQueryingImplementation::SetExpectedFrequency(double frequency)
{
    expectedFrequency = frequency;
    // The expectation stays in frequency mode until a length setter switches it off.
    useFrequency = true;
}

void PulseQueryingImplementation::SetExpectedLengths(double pulseLength, double waveLength)
{
    expectedPulseLength = pulseLength;
    expectedWaveLength = waveLength;
    useFrequency = false;
}

void PulseQueryingImplementation::SetExpectedThreeLengths(double pulseLength, double secondWaveLength,
                                                          double waveLength)
{
    SetExpectedLengths(pulseLength, waveLength);
    // The second wave length counts only in length mode.
    expectedSecondWaveLength = secondWaveLength;
}

double PulseQueryingImplementation::GetExpectedWaveLength() const
{
    // Frequency example: 44100 / 1200 = 36.75 samples per wave, so the pulse is 18.375.
    return useFrequency ? SamplingRate() / expectedFrequency : expectedWaveLength;
}

double PulseQueryingImplementation::GetExpectedPulseLength() const
{
    return useFrequency ? GetExpectedWaveLength() * 0.5 : expectedPulseLength;
}

bool PulseQueryingImplementation::IsWaveLengthExpected(int length) const
{
    return IsWithinTolerance(length, GetExpectedWaveLength(), waveToleranceDivisor);
}

bool PulseQueryingImplementation::IsSecondWaveLengthExpected(int length) const
{
    // In frequency mode this matches the first wave length, and expectedSecondWaveLength is
    // ignored.
    const double expected = useFrequency ? SamplingRate() / expectedFrequency : expectedSecondWaveLength;
    return IsWithinTolerance(length, expected, waveToleranceDivisor);
}

bool PulseQueryingImplementation::IsPulseLengthExpected(int length) const
{
    return IsWithinTolerance(length, GetExpectedPulseLength(), pulseToleranceDivisor);
}

bool PulseQueryingImplementation::IsWaveTimeZX81BitGap(WaveIterator first, WaveIterator last) const
{
    const double seconds = timeQuerying->GetTimeOfWaves(first, last);
    // The tolerance is 0.0013 / 6.5 = 0.0002 s, so 1.1 ms to 1.5 ms of waves counts as a bit gap.
    return std::fabs(seconds - zx81BitGapSeconds) <= zx81BitGapSeconds / waveToleranceDivisor;
}

} // namespace PulsesInformation_ns
