// Sums of pulse and wave lengths over a range, in full 64-bit width.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"

#include <cstdint>

namespace PulsesInformation_ns {

// 0 for an empty or reversed range.
std::int64_t SumPulseLengthsInFull(FileInformation_ns::FileInformation::PulseIterator first,
                                   FileInformation_ns::FileInformation::PulseIterator last);

// The whole waves from first towards last; a pulse left over before last is not counted.
std::int64_t SumWaveLengthsInFull(FileInformation_ns::WaveFromPulseConstIterator first,
                                  const FileInformation_ns::WaveFromPulseConstIterator& last);

} // namespace PulsesInformation_ns
