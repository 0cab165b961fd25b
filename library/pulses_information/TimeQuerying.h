// Times of pulses and points of the opened file: sums of lengths divided by the sampling rate.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"
#include "frame/GlobalTypes.h"

#include <cstdint>
#include <string>

namespace PulsesInformation_ns {

inline constexpr const char* timeOutOfRangeMessage = "Time requested out of range";

class TimeQuerying : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;
    using WaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

    // True when the time lies at or after the end of the file (or is not a number).
    virtual bool CheckTimeIsInRange(double seconds) const = 0;
    // The first point whose end time reaches the time; on failure the point is left as it was.
    virtual std::string FindPointAtTime(double seconds, std::uint32_t& point) const = 0;
    // The time at which the point starts.
    virtual double GetTimeBeforePoint(std::uint32_t point) const = 0;
    virtual double GetPulseTime(PulseIterator position) const = 0;
    virtual double GetTimeOfPulses(PulseIterator first, PulseIterator last) const = 0;
    virtual double GetTimeOfWaves(WaveIterator first, WaveIterator last) const = 0;
    // Seconds of [first, last); samples receives the sum of its lengths.
    virtual double GetTimeSpan(PulseIterator first, PulseIterator last, std::int32_t& samples) const = 0;
    // The sums below are held to the 32-bit range; the times above come from the full sums.
    virtual std::int32_t SumPulseLengths(PulseIterator first, PulseIterator last) const = 0;
    virtual std::int32_t SumWaveLengths(WaveIterator first, WaveIterator last) const = 0;

protected:
    ~TimeQuerying() = default;
};

extern TimeQuerying* const timeQuerying;

} // namespace PulsesInformation_ns
