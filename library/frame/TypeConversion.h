// Conversions between values and their little-endian bytes, and between narrow and wide text.
// Wide text is UTF-16; no code page is involved: narrowing keeps the low byte of each unit,
// widening gives each byte the unit of the same value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace TypeConversion_ns {

// Two's-complement conversion policy of the typed streams.
struct Conversions2sComplementProcessor {};

void SplitUInt16LE(std::uint16_t value, std::uint8_t* bytes);
void SplitUInt32LE(std::uint32_t value, std::uint8_t* bytes);
std::uint32_t JoinUInt32LE(const std::uint8_t* bytes);

std::string NarrowString(const std::u16string& text);
std::u16string WidenString(const char* text);
std::u16string WidenBytes(const std::uint8_t* bytes, std::size_t count);
std::u16string NumberToWideString(std::int64_t number);

// The file-system path of a UTF-16 file name (UTF-8 on this system); none when the name does not
// convert, as with an unpaired surrogate.
std::optional<std::filesystem::path> PathFromWideName(const std::u16string& name);

// A 64-bit value held to the 32-bit range: values beyond it give the nearest end.
std::int32_t SaturateToInt32(std::int64_t value);

// Copies [first, last) to out, putting fill in place of every byte outside printable ASCII.
template <typename InputIterator, typename OutputIterator>
OutputIterator CopyReplacingControlCharacters(InputIterator first, InputIterator last, OutputIterator out, char fill)
{
    for (; first != last; ++first, ++out) {
        const auto c = static_cast<std::int8_t>(*first);
        *out = (c >= 32 && c <= 126) ? static_cast<char>(c) : fill;
    }
    return out;
}

} // namespace TypeConversion_ns
