// Small types and helpers shared by the whole library.
#pragma once

#include <cstdint>
#include <numbers>

namespace GlobalTypes_ns {

// Base class of every class that must not be copied.
class copy_protected {
protected:
    copy_protected() = default;
    ~copy_protected() = default;

public:
    copy_protected(const copy_protected&) = delete;
    copy_protected& operator=(const copy_protected&) = delete;
};

// Base of a function object that takes no argument.
template <typename Result>
struct nullary_function {
    using result_type = Result;
};

// A quarter of a full turn, in radians.
inline constexpr double halfPi = std::numbers::pi * 0.5;

// Seconds rounded half away from zero to whole milliseconds; saturates at the 32-bit range,
// NaN gives 0.
std::int32_t SecondsToMilliseconds(double seconds);

// True when the byte holds an odd number of set bits.
bool ParityBit(std::uint8_t byte);

// True when bit 0 is set.
constexpr bool IsOdd(std::int32_t value)
{
    return (value & 1) != 0;
}

} // namespace GlobalTypes_ns
