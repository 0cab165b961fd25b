// How a TZX data block plays a data run of two wave lengths, one bit a wave: every wave as two
// pulses of its bit's length in T-states. The data section reader and the TZX writer both time
// data blocks with these, so that the pause after a block makes up for the difference between
// the block as played and the recording.
#pragma once

#include "velmarra/exports.h"

#include <cstdint>

namespace PulsesInformation_ns {

// One pulse of a bit whose waves have this mean: round(mean wave length x T-states per sample / 2).
std::int32_t DataBitPulseTStates(const MeanWaveValuesData& waves);

// Seconds by which the recorded data run (recordedSamples, the sum of its pulses) outlasts the
// block that plays zeroBits waves of the 0 bit and oneBits waves of the 1 bit; negative when the
// block plays longer.
double DataTimingCorrectionSeconds(std::int64_t recordedSamples, const MeanWaveValuesData& zeroBitWaves,
                                   std::uint64_t zeroBits, const MeanWaveValuesData& oneBitWaves,
                                   std::uint64_t oneBits);

} // namespace PulsesInformation_ns
