/*
 * Sums the pulse at the position and the one after it in 64 bits, then saturates to the 32-bit
 * range.
 */
#include "file_information/WaveFromPulseConstIterator.h"

#include "frame/TypeConversion.h"

namespace FileInformation_ns {

std::int32_t WaveFromPulseConstIterator::operator*() const
{
    // Both pulses must exist, so callers stop once HasWaveBefore turns false.
    return TypeConversion_ns::SaturateToInt32(static_cast<std::int64_t>(iterator[0]) + iterator[1]);
}

} // namespace FileInformation_ns
