/*
 * The messages thrown by CheckPulsesRange, and the class behind pulseQuerying with its shared
 * expectation state and fixed tolerances.
 */
#pragma once

#include "pulses_information/PulseQuerying.h"

namespace PulsesInformation_ns {

inline constexpr const char* oddQuantityOfPulsesMessage = "Not an even quantity of pulses";
inline constexpr const char* noPulsesInRangeMessage = "No pulses in range";

class PulseQueryingImplementation final : public PulseQuerying {
public:
    void CheckPulsesRange(PulseIterator first, PulseIterator last) const override;
    int GetMaximumPulseLength() const override;
    int GetMaximumWaveLength() const override;
    void SetExpectedFrequency(double frequency) override;
    void SetExpectedLengths(double pulseLength, double waveLength) override;
    void SetExpectedThreeLengths(double pulseLength, double secondWaveLength, double waveLength) override;
    double GetExpectedWaveLength() const override;
    double GetExpectedPulseLength() const override;
    bool IsWaveLengthExpected(int length) const override;
    bool IsSecondWaveLengthExpected(int length) const override;
    bool IsPulseLengthExpected(int length) const override;
    bool IsWaveTimeZX81BitGap(WaveIterator first, WaveIterator last) const override;

private:
    // Starts in frequency mode, and the setters switch between the two modes.
    bool useFrequency = true;
    double expectedFrequency = 0.0;
    double expectedPulseLength = 0.0;
    double expectedSecondWaveLength = 0.0;
    double expectedWaveLength = 0.0;
    // Waves are tested to within 1/6.5 of the expected length and pulses to within 1/4, the wider
    // band.
    const double waveToleranceDivisor = 6.5;
    const double pulseToleranceDivisor = 4.0;
};

} // namespace PulsesInformation_ns
