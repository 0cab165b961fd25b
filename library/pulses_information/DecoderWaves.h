// Steps of the tape decoders over the waves of a range.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"

#include <cstddef>
#include <cstdint>

namespace PulsesInformation_ns {

using DecoderWaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

// The data bits of a byte that a decoder reads one by one.
inline constexpr int dataBitsPerByte = 8;

// The whole waves from position up to last.
inline std::ptrdiff_t WavesLeft(const DecoderWaveIterator& position, const DecoderWaveIterator& last)
{
    return (last.GetIterator() - position.GetIterator()) / 2;
}

inline DecoderWaveIterator WavesOn(const DecoderWaveIterator& position, std::ptrdiff_t waves)
{
    return DecoderWaveIterator(position.GetIterator() + 2 * waves);
}

// The points of whole waves, two pulses each.
inline std::uint32_t PointsOfWaves(std::ptrdiff_t waves)
{
    return static_cast<std::uint32_t>(2 * waves);
}

// True when each of the count waves from position passes the test; stops at the first that
// fails. The caller makes sure that count waves are left.
template <typename WaveTest>
bool NextWavesPass(DecoderWaveIterator position, std::ptrdiff_t count, WaveTest&& test)
{
    for (; count > 0; --count, ++position) {
        if (!test(*position)) {
            return false;
        }
    }
    return true;
}

} // namespace PulsesInformation_ns
