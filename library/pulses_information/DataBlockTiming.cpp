/*
 * Converts mean wave lengths to pulse T-states and back to time for the pause correction.
 */
#include "pulses_information/DataBlockTiming.h"

#include "file_information/FileInformation.h"
#include "file_information/GetTStatesPerSample.h"

#include <cmath>

namespace PulsesInformation_ns {

// Example: a 20-sample mean at 80 T-states per sample gives 800 T-states.
std::int32_t DataBitPulseTStates(const MeanWaveValuesData& waves)
{
    // A mean wave is at most the longest analysable wave, far below the 32-bit range.
    return static_cast<std::int32_t>(std::lround(waves.lengthInSamples * FileInformation_ns::GetTStatesPerSample() * 0.5));
}

double DataTimingCorrectionSeconds(std::int64_t recordedSamples, const MeanWaveValuesData& zeroBitWaves,
                                   std::uint64_t zeroBits, const MeanWaveValuesData& oneBitWaves,
                                   std::uint64_t oneBits)
{
    // Built from rounded pulse lengths, so their rounding error times the bit counts is part of
    // the correction. Example: 48000 recorded against 47520 played samples at 48000 Hz give 0.01
    // seconds.
    const double playedTStates = 2.0 * (static_cast<double>(DataBitPulseTStates(zeroBitWaves)) * zeroBits +
                                        static_cast<double>(DataBitPulseTStates(oneBitWaves)) * oneBits);
    const double playedSamples = playedTStates / FileInformation_ns::GetTStatesPerSample();
    return (static_cast<double>(recordedSamples) - playedSamples) /
           FileInformation_ns::fileInformation->GetSamplingRate();
}

} // namespace PulsesInformation_ns
