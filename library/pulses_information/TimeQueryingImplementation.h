/*
 * Declares the final class behind the TimeQuerying interface. Its single instance is defined in
 * the matching source file and is reached through timeQuerying.
 */
#pragma once

#include "pulses_information/TimeQuerying.h"

namespace PulsesInformation_ns {

class TimeQueryingImplementation final : public TimeQuerying {
public:
    bool CheckTimeIsInRange(double seconds) const override;
    // Returns "" on success, or the failure text with the point unchanged.
    std::string FindPointAtTime(double seconds, std::uint32_t& point) const override;
    double GetTimeBeforePoint(std::uint32_t point) const override;
    double GetPulseTime(PulseIterator position) const override;
    double GetTimeOfPulses(PulseIterator first, PulseIterator last) const override;
    double GetTimeOfWaves(WaveIterator first, WaveIterator last) const override;
    double GetTimeSpan(PulseIterator first, PulseIterator last, std::int32_t& samples) const override;
    std::int32_t SumPulseLengths(PulseIterator first, PulseIterator last) const override;
    std::int32_t SumWaveLengths(WaveIterator first, WaveIterator last) const override;
};

} // namespace PulsesInformation_ns
