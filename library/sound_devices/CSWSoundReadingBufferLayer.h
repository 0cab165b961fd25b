// The inflate stream of Z-RLE pulse data and the flag that marks its data exhausted.
#pragma once

#include "frame/ZStream.h"
#include "sound_devices/CSWSoundFileInformationLayer.h"

namespace SoundDevicesConcrete_ns {

class CSWSoundReadingBufferLayer : public CSWSoundFileInformationLayer {
public:
    // Also clears the inflate stream and the exhausted flag.
    void ResetReading() override;

    StreamConvenience_ns::ZStream& GetZStream() { return zStream; }
    bool IsDataExhausted() const { return dataExhausted; }
    void SetDataExhausted() { dataExhausted = true; }

    void ResetZStream();

protected:
    CSWSoundReadingBufferLayer() = default;
    ~CSWSoundReadingBufferLayer() override = default;

private:
    StreamConvenience_ns::ZStream zStream;
    bool dataExhausted = false;
};

} // namespace SoundDevicesConcrete_ns
