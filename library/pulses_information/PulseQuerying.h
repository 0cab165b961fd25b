// The lengths that a tape decoder expects, and tests of lengths against them with fixed
// tolerances; the check that a range holds whole waves; the longest analysable lengths.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"
#include "frame/GlobalTypes.h"

namespace PulsesInformation_ns {

class PulseQuerying : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;
    using WaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

    // Throws std::runtime_error unless [first, last) holds a positive, even number of pulses.
    virtual void CheckPulsesRange(PulseIterator first, PulseIterator last) const = 0;
    virtual int GetMaximumPulseLength() const = 0;
    // The longest wave the wave-length histogram takes.
    virtual int GetMaximumWaveLength() const = 0;
    // Expect waves of this frequency (Hz), and pulse tests at half their length.
    virtual void SetExpectedFrequency(double frequency) = 0;
    // Expect these lengths (samples).
    virtual void SetExpectedLengths(double pulseLength, double waveLength) = 0;
    virtual void SetExpectedThreeLengths(double pulseLength, double secondWaveLength, double waveLength) = 0;
    virtual double GetExpectedWaveLength() const = 0;
    virtual double GetExpectedPulseLength() const = 0;
    virtual bool IsWaveLengthExpected(int length) const = 0;
    virtual bool IsSecondWaveLengthExpected(int length) const = 0;
    virtual bool IsPulseLengthExpected(int length) const = 0;
    // True when the waves of [first, last) last as long as a ZX81 gap between bits.
    virtual bool IsWaveTimeZX81BitGap(WaveIterator first, WaveIterator last) const = 0;

protected:
    ~PulseQuerying() = default;
};

extern PulseQuerying* const pulseQuerying;

} // namespace PulsesInformation_ns
