#include "sound_devices/WaveSoundFileInformationLayer.h"

namespace SoundDevicesConcrete_ns {

void WaveSoundFileInformationLayer::ResetFileInformation()
{
    SamplesInputWithCloningInterface::ResetFileInformation();
    ClearDataChunkFound();
}

} // namespace SoundDevicesConcrete_ns
