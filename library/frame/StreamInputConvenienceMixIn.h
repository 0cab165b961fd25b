// Typed little-endian reads, the state check and positioning on a held input stream.
#pragma once

#include "frame/StreamEssentialsMixIn.h"
#include "frame/TypeConversion.h"

#include <array>
#include <cstdint>
#include <ios>

namespace StreamConvenience_ns {

inline constexpr const char* fileReadingErrorMessage = "File reading error";
// Followed by the file's name.
inline constexpr const char* couldNotOpenMessage = "Could not open ";

[[noreturn]] void ThrowFileReadingError();

template <typename Char, typename Stream, typename ConversionPolicy>
class StreamInputConvenienceMixIn : public virtual StreamEssentialsMixIn<Stream> {
public:
    using Position = typename Stream::pos_type;

    // Each typed read takes single bytes, least significant first, and checks nothing: a byte
    // missing at the end of the file reads as 0xFF and leaves eof and fail set for the check
    // that follows.
    void ReadUInt16LE(std::uint16_t& value) { value = static_cast<std::uint16_t>(ReadBytesLE(2)); }
    void ReadUInt24LE(std::uint32_t& value) { value = ReadBytesLE(3); }
    void ReadUInt32LE(std::uint32_t& value) { value = ReadBytesLE(4); }

    // Steps over count bytes and checks nothing; when fewer are left in the file, the stream fails
    // as a read past the end does.
    void SkipBytes(std::streamsize count)
    {
        auto& stream = this->GetStream();
        stream.ignore(count);
        if (stream.gcount() < count) {
            stream.setstate(std::ios_base::failbit);
        }
    }

    // Bad, or failed without reaching the end: "File reading error". At the end of the file the
    // end-of-file handler is called, if one is registered, and nothing is thrown.
    void CheckStreamState()
    {
        const auto state = this->GetStream().rdstate();
        if (state == std::ios_base::goodbit) {
            return;
        }
        if ((state & std::ios_base::badbit) != 0) {
            ThrowFileReadingError();
        }
        if ((state & std::ios_base::eofbit) != 0) {
            this->CallEndOfFileHandler();
            return;
        }
        ThrowFileReadingError();
    }

    // A stream that has already failed stays failed, so these throw then as well.
    void SeekToStart() { SeekAndCheck(0, std::ios_base::beg); }
    void SeekToEnd() { SeekAndCheck(0, std::ios_base::end); }
    void SeekToPosition(Position position)
    {
        this->GetStream().seekg(position);
        CheckPositioning();
    }

    // The current read position, or -1 when the stream has failed; never changes the state.
    Position TellPosition()
    {
        auto& stream = this->GetStream();
        if (stream.fail()) {
            return Position(-1);
        }
        return stream.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    }

protected:
    StreamInputConvenienceMixIn() = default;
    ~StreamInputConvenienceMixIn() = default;

private:
    std::uint32_t ReadBytesLE(int count)
    {
        auto& stream = this->GetStream();
        std::array<std::uint8_t, 4> bytes{};
        for (int i = 0; i < count; ++i) {
            bytes[i] = static_cast<std::uint8_t>(stream.get());
        }
        return TypeConversion_ns::JoinUInt32LE(bytes.data());
    }

    void SeekAndCheck(typename Stream::off_type offset, std::ios_base::seekdir direction)
    {
        this->GetStream().seekg(offset, direction);
        CheckPositioning();
    }

    void CheckPositioning()
    {
        if (this->GetStream().fail()) {
            ThrowFileReadingError();
        }
    }
};

} // namespace StreamConvenience_ns
