/*
 * Rounds seconds to saturated whole milliseconds and computes the parity of a byte.
 */
#include "frame/GlobalTypes.h"

#include <cmath>
#include <limits>

namespace GlobalTypes_ns {

std::int32_t SecondsToMilliseconds(double seconds)
{
    double milliseconds = 0.0;
    if (seconds > 0.0) {
        // Example: 2.0625 s gives trunc(2062.5 + 0.5) = 2063, and -2.0625 s gives -2063.
        milliseconds = std::trunc(seconds * 1000.0 + 0.5);
    } else if (seconds < 0.0) {
        milliseconds = std::trunc(seconds * 1000.0 - 0.5);
    } else {
        return 0; // zero, and NaN
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Checked before the cast, because casting an out-of-range double to an integer is undefined.
    if (milliseconds <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (milliseconds >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(milliseconds);
}

bool ParityBit(std::uint8_t byte)
{
    // Folds the byte so bit 7 ends as the XOR of all eight bits: shifts of 4, 2 and 1 pair the
    // bits up.
    byte ^= static_cast<std::uint8_t>(byte << 4);
    byte ^= static_cast<std::uint8_t>(byte << 2);
    byte ^= static_cast<std::uint8_t>(byte << 1);
    return (byte & 0x80) != 0;
}

} // namespace GlobalTypes_ns
