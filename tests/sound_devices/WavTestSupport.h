// Building WAV files byte by byte for the reader and clone tests.
#pragma once

#include "support/MessageOf.h"
#include "support/TemporaryDirectory.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace WavTestSupport_ns {

using TestSupport_ns::Bytes;
using TestSupport_ns::MessageOf;

inline std::u16string Wide(const std::filesystem::path& path)
{
    return path.u16string();
}

inline void AppendUInt16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendUInt32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

inline void AppendId(Bytes& bytes, const char* id)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(id[i]));
    }
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Id, size (the body's unless declared otherwise), body, and a pad byte after an odd body.
inline Bytes Chunk(const char* id, const Bytes& body, std::optional<std::uint32_t> declaredSize = std::nullopt)
{
    Bytes bytes;
    AppendId(bytes, id);
    AppendUInt32(bytes, declaredSize.value_or(static_cast<std::uint32_t>(body.size())));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        bytes.push_back(0xA5);
    }
    return bytes;
}

// The fields of a format chunk, 8-bit mono PCM at 8000 per second unless set otherwise.
struct Format {
    std::uint32_t rate = 8000;
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint16_t bits = 8;
    Bytes extension;

    Format& Rate(std::uint32_t value) { rate = value; return *this; }
    Format& Tag(std::uint16_t value) { tag = value; return *this; }
    Format& Channels(std::uint16_t value) { channels = value; return *this; }
    Format& Bits(std::uint16_t value) { bits = value; return *this; }
    Format& Extension(const Bytes& value) { extension = value; return *this; }
};

inline Bytes FormatChunk(const Format& format = Format())
{
    Bytes body;
    AppendUInt16(body, format.tag);
    AppendUInt16(body, format.channels);
    AppendUInt32(body, format.rate);
    AppendUInt32(body, format.rate * format.channels * (format.bits / 8)); // byte rate
    AppendUInt16(body, static_cast<std::uint16_t>(format.channels * (format.bits / 8)));
    AppendUInt16(body, format.bits);
    body.insert(body.end(), format.extension.begin(), format.extension.end());
    return Chunk("fmt ", body);
}

inline Bytes DataChunk(const Bytes& samples)
{
    return Chunk("data", samples);
}

// A chunk the reader passes over, with a body of distinct bytes.
inline Bytes OtherChunk(const char* id, std::size_t length)
{
    Bytes body(length);
    for (std::size_t i = 0; i < length; ++i) {
        body[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return Chunk(id, body);
}

// "RIFF", the size that matches the file's length (plus riffSizeAdjust), "WAVE", the rest.
inline Bytes Riff(const Bytes& afterWave, std::int64_t riffSizeAdjust = 0)
{
    Bytes bytes;
    AppendId(bytes, "RIFF");
    AppendUInt32(bytes, static_cast<std::uint32_t>(4 + static_cast<std::int64_t>(afterWave.size()) + riffSizeAdjust));
    AppendId(bytes, "WAVE");
    bytes.insert(bytes.end(), afterWave.begin(), afterWave.end());
    return bytes;
}

// The plain 44-byte header and its samples.
inline Bytes PlainWav(const Bytes& samples, std::uint32_t rate = 8000)
{
    return Riff(Concat({FormatChunk(Format().Rate(rate)), DataChunk(samples)}));
}

// Sample bytes 1..255 in turn, none of them 0x00.
inline Bytes NonZeroSamples(std::size_t count)
{
    Bytes samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::uint8_t>(1 + (i * 37) % 255);
    }
    return samples;
}

inline std::uint32_t UInt32At(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

} // namespace WavTestSupport_ns
