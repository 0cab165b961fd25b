// Typed little-endian reads and writes on a stream owned by someone else, with an optional error
// callback. A small value, copied freely.
#pragma once

#include "frame/TypeConversion.h"

#include <array>
#include <cstdint>
#include <ios>

namespace StreamConvenience_ns {

template <typename Stream>
class StreamReferenceConvenience {
public:
    using ErrorCallback = void (*)();

    explicit StreamReferenceConvenience(Stream& stream, ErrorCallback errorCallback = nullptr)
        : stream(&stream), errorCallback(errorCallback)
    {
    }

    void WriteUInt16LE(std::uint16_t value) const
    {
        std::array<std::uint8_t, 2> bytes{};
        TypeConversion_ns::SplitUInt16LE(value, bytes.data());
        Write(bytes.data(), bytes.size());
    }

    void WriteUInt32LE(std::uint32_t value) const
    {
        std::array<std::uint8_t, 4> bytes{};
        TypeConversion_ns::SplitUInt32LE(value, bytes.data());
        Write(bytes.data(), bytes.size());
    }

    // The low three bytes of the value, as 24-bit length fields hold it.
    void WriteUInt24LE(std::uint32_t value) const
    {
        std::array<std::uint8_t, 4> bytes{};
        TypeConversion_ns::SplitUInt32LE(value, bytes.data());
        Write(bytes.data(), 3);
    }

    // A read cut short by the end of the file leaves eof set and calls no callback; the value
    // is then meaningless and the caller tests eof.
    std::uint32_t ReadUInt32LE() const
    {
        std::array<std::uint8_t, 4> bytes{};
        stream->read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        CheckForError();
        return TypeConversion_ns::JoinUInt32LE(bytes.data());
    }

private:
    void Write(const std::uint8_t* bytes, std::streamsize count) const
    {
        stream->write(reinterpret_cast<const char*>(bytes), count);
        CheckForError();
    }

    // The callback is called for a failure that is not the end of the file.
    void CheckForError() const
    {
        if (errorCallback == nullptr) {
            return;
        }
        const auto state = stream->rdstate();
        if ((state & (std::ios_base::failbit | std::ios_base::badbit)) != 0 && (state & std::ios_base::eofbit) == 0) {
            errorCallback();
        }
    }

    Stream* stream;
    ErrorCallback errorCallback;
};

} // namespace StreamConvenience_ns
