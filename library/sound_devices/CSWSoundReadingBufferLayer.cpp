#include "sound_devices/CSWSoundReadingBufferLayer.h"

namespace SoundDevicesConcrete_ns {

void CSWSoundReadingBufferLayer::ResetReading()
{
    CSWSoundFileInformationLayer::ResetReading();
    ResetZStream();
}

void CSWSoundReadingBufferLayer::ResetZStream()
{
    zStream.Clear();
    dataExhausted = false;
}

} // namespace SoundDevicesConcrete_ns
