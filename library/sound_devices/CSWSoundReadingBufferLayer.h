// The inflate stream of Z-RLE pulse data, the flag that marks its data exhausted, and the
// counting of runs of one-byte pulses straight from its inflated bytes.
#pragma once

#include "frame/ZStream.h"
#include "sound_devices/CSWSoundFileInformationLayer.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace SoundDevicesConcrete_ns {

class CSWSoundReadingBufferLayer : public CSWSoundFileInformationLayer {
public:
    // A 0 byte is followed by the pulse length in four bytes, so a pulse takes at most five.
    static constexpr std::uint8_t escapeByte = 0;
    static constexpr int escapedLengthBytes = 4;
    static constexpr std::size_t longestPulseBytes = 1 + escapedLengthBytes;
    // The most one-byte pulses taken at once, so that their sum fits 32 bits.
    static constexpr std::size_t maximumRun = 65536;

    // Also drops the inflated bytes kept for reading the pulses again; their room stays for the
    // next file.
    void ResetFileInformation() override;
    // Also clears the inflate stream and the exhausted flag.
    void ResetReading() override;

    // Gives back the memory that inflating keeps between openings: the inflated bytes' room and
    // the inflate state.
    void ReleaseInflatingMemory() { zStream.Release(); }

    StreamConvenience_ns::ZStream& GetZStream() { return zStream; }
    bool IsDataExhausted() const { return dataExhausted; }
    void SetDataExhausted() { dataExhausted = true; }

    void ResetZStream();

    // Takes the one-byte pulses from the read position up to the next escape byte or the end of
    // the inflated bytes at hand (at most maximumRun), counting them and stepping over them as
    // reading them one at a time would. With leaveLastByte the last byte at hand is left, so that
    // nothing is inflated and the bytes answered stay valid until the next read; without it they
    // are not to be used.
    std::span<const std::uint8_t> TakeOneBytePulses(bool leaveLastByte);

protected:
    CSWSoundReadingBufferLayer() = default;
    ~CSWSoundReadingBufferLayer() override = default;

private:
    StreamConvenience_ns::ZStream zStream;
    bool dataExhausted = false;
};

} // namespace SoundDevicesConcrete_ns
