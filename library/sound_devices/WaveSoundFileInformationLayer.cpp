/*
 * Resets the base's file facts, then clears the data chunk flag and the format chunk's end for the
 * next file.
 */
#include "sound_devices/WaveSoundFileInformationLayer.h"

namespace SoundDevicesConcrete_ns {

void WaveSoundFileInformationLayer::ResetFileInformation()
{
    SamplesInputWithCloningInterface::ResetFileInformation();
    ClearDataChunkFound();
    endOfFormatChunk = 0;
}

} // namespace SoundDevicesConcrete_ns
