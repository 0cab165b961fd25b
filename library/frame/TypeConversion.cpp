/*
 * Packs and unpacks little-endian integers byte by byte, maps text between UTF-16 and single bytes
 * with no code page, and clamps 64-bit values to 32 bits. Wide and narrow text map one unit to one
 * byte, so NarrowString after WidenString gives back the original bytes, but the reverse holds
 * only for units up to 0xFF.
 */
#include "frame/TypeConversion.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace TypeConversion_ns {

void SplitUInt16LE(std::uint16_t value, std::uint8_t* bytes)
{
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

void SplitUInt32LE(std::uint32_t value, std::uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i) {
        // Byte i takes bits 8i to 8i+7, so 0x11223344 gives 44 33 22 11.
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t JoinUInt32LE(const std::uint8_t* bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::string NarrowString(const std::u16string& text)
{
    std::string narrow(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        narrow[i] = static_cast<char>(text[i] & 0xFF);
    }
    return narrow;
}

std::u16string WidenString(const char* text)
{
    const std::string_view bytes(text);
    return WidenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::u16string WidenBytes(const std::uint8_t* bytes, std::size_t count)
{
    std::u16string wide(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
        wide[i] = static_cast<char16_t>(bytes[i]);
    }
    return wide;
}

std::u16string NumberToWideString(std::int64_t number)
{
    return WidenString(std::to_string(number).c_str());
}

std::int32_t SaturateToInt32(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Values beyond the range give its nearest end: 3000000000 gives 2147483647, and -3000000000
    // gives -2147483648.
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

std::optional<std::filesystem::path> PathFromWideName(const std::u16string& name)
{
    try {
        return std::filesystem::path(name);
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

} // namespace TypeConversion_ns
