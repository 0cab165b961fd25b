// The inflate stream of Z-RLE pulse data, the flag that marks its data exhausted, and the
// counting of runs of one-byte pulses straight from its inflated bytes.
#pragma once

#include "frame/ZStream.h"
#include "sound_devices/CSWSoundFileInformationLayer.h"

#include <cstdint>
#include <span>

namespace SoundDevicesConcrete_ns {

class CSWSoundReadingBufferLayer : public CSWSoundFileInformationLayer {
public:
    // Also clears the inflate stream and the exhausted flag.
    void ResetReading() override;

    StreamConvenience_ns::ZStream& GetZStream() { return zStream; }
    bool IsDataExhausted() const { return dataExhausted; }
    void SetDataExhausted() { dataExhausted = true; }

    void ResetZStream();

    // Takes the one-byte pulses from the read position up to the next escape byte or the end of
    // the inflated block, counting them and stepping over them as reading them one at a time
    // would. With leaveLastByte the block's last byte is left, so that nothing is inflated and
    // the bytes answered stay valid until the next read; without it they are not to be used.
    std::span<const std::uint8_t> TakeOneBytePulses(bool leaveLastByte);

protected:
    CSWSoundReadingBufferLayer() = default;
    ~CSWSoundReadingBufferLayer() override = default;

private:
    StreamConvenience_ns::ZStream zStream;
    bool dataExhausted = false;
};

} // namespace SoundDevicesConcrete_ns
