/*
 * Resets the base reading state first, then the clone's error state and its count of samples
 * written.
 */
#include "sound_devices/SamplesInputWithCloningInterface.h"

namespace SoundDevices_ns {

void SamplesInputWithCloningInterface::ResetReading()
{
    SamplesInputInterface::ResetReading();
    ClearCloneState();
    ClearSamplesWritten();
}

} // namespace SoundDevices_ns
