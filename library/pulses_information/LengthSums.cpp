/*
 * Adds up pulse lengths, or the two pulses of each whole wave, into 64-bit totals, starting from 0
 * so that an empty range sums to 0.
 */
#include "pulses_information/LengthSums.h"

namespace PulsesInformation_ns {

std::int64_t SumPulseLengthsInFull(FileInformation_ns::FileInformation::PulseIterator first,
                                   FileInformation_ns::FileInformation::PulseIterator last)
{
    std::int64_t sum = 0;
    for (; first < last; ++first) {
        sum += *first;
    }
    return sum;
}

std::int64_t SumWaveLengthsInFull(FileInformation_ns::WaveFromPulseConstIterator first,
                                  const FileInformation_ns::WaveFromPulseConstIterator& last)
{
    std::int64_t sum = 0;
    for (; first.HasWaveBefore(last); ++first) {
        const auto pulse = first.GetIterator();
        // Casting the first pulse widens the addition, so the two pulses of a wave are added in 64
        // bits rather than in the pulse type.
        sum += static_cast<std::int64_t>(pulse[0]) + pulse[1];
    }
    return sum;
}

} // namespace PulsesInformation_ns
