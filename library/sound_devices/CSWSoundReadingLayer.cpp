/*
 * Decodes one pulse at a time, either from file bytes (RLE) or from the inflated stream (Z-RLE),
 * in one format. A nonzero byte is the length, an escape byte is followed by a four-byte
 * little-endian length, and a length of 0 ends the pulses.
 */
#include "sound_devices/CSWSoundReadingLayer.h"

#include <cstdint>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* unexpectedEndMessage = "Unexpected end of file";
} // namespace

CSWSoundReadingLayer::PulseLength CSWSoundReadingLayer::ReadRawPulse()
{
    return IsRLE() ? ReadRLEPulse() : ReadZRLEPulse();
}

std::span<const std::uint8_t> CSWSoundReadingLayer::ReadOneBytePulses()
{
    // Only Z-RLE offers runs, and always with the last byte left, so the bytes answered stay valid
    // until the next read.
    return IsZRLE() ? TakeOneBytePulses(true) : std::span<const std::uint8_t>();
}

void CSWSoundReadingLayer::AfterRewind()
{
    if (IsZRLE()) {
        StartZRLEStream();
    }
}

CSWSoundReadingLayer::PulseLength CSWSoundReadingLayer::ReadRLEPulse()
{
    const auto byte = static_cast<std::uint8_t>(GetStream().get());
    CheckStreamState();
    // An end of file where a pulse byte should be is the normal end; an end inside the four length
    // bytes is an error.
    if (IsAtEnd()) {
        return EndOfPulses();
    }
    if (byte != escapeByte) {
        return byte;
    }
    std::uint32_t length = 0;
    ReadUInt32LE(length);
    CheckStreamState();
    if (IsAtEnd()) {
        throw std::runtime_error(unexpectedEndMessage);
    }
    return length != 0 ? static_cast<PulseLength>(length) : EndAtZeroLength();
}

CSWSoundReadingLayer::PulseLength CSWSoundReadingLayer::ReadZRLEPulse()
{
    if (IsDataExhausted()) {
        SetAtEnd();
        CheckNumberOfPulses();
        return 0;
    }
    auto& zStream = GetZStream();
    const std::uint8_t byte = zStream.CurrentByte();
    AdvanceZRLEByte();
    if (byte != escapeByte) {
        return byte;
    }
    std::uint32_t length = 0;
    // The flag is tested before each length byte, because advancing past the last byte sets it: an
    // escape as the final byte throws at the first length byte. The bytes 10 27 00 00 give 0x2710,
    // which is 10000.
    for (int index = 0; index < escapedLengthBytes; ++index) {
        if (IsDataExhausted()) {
            throw std::runtime_error(unexpectedEndMessage);
        }
        length |= static_cast<std::uint32_t>(zStream.CurrentByte()) << (8 * index);
        AdvanceZRLEByte();
    }
    return length != 0 ? static_cast<PulseLength>(length) : EndAtZeroLength();
}

void CSWSoundReadingLayer::AdvanceZRLEByte()
{
    if (GetZStream().NextByte(*this)) {
        SetDataExhausted();
    }
}

// Only a version 2 header declares how many pulses there are.
CSWSoundReadingLayer::PulseLength CSWSoundReadingLayer::EndOfPulses()
{
    if (GetMajorVersion() == 2) {
        CheckNumberOfPulses();
    }
    return 0;
}

// An escaped length of 0 ends the pulses there: the reader stands at its end, and the bytes
// after it are never read.
CSWSoundReadingLayer::PulseLength CSWSoundReadingLayer::EndAtZeroLength()
{
    SetAtEnd();
    return EndOfPulses();
}

} // namespace SoundDevicesConcrete_ns
