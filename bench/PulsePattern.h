// A fixed, recording-like pulse pattern at 44100 Hz: Spectrum tape blocks (pilot tone, sync
// pulses, data bits) with a little jitter, separated by gaps of one to three seconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BenchPattern_ns {

inline constexpr std::uint32_t samplingRate = 44100;

// The first count pulses of the pattern; the same pulses at every call.
std::vector<std::int32_t> SpectrumLikePulses(std::size_t count);

// CSW RLE bytes: a pulse of 1 to 255 as one byte, a longer one as 0 and four bytes.
std::vector<std::uint8_t> RLEBytes(const std::vector<std::int32_t>& pulses);

} // namespace BenchPattern_ns
