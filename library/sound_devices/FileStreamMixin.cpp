#include "sound_devices/FileStreamMixin.h"

namespace SoundDevices_ns {

void FileStreamMixin::ResetStream()
{
    ClearStreamState();
    if (GetStream().is_open()) {
        SeekToStart();
    }
}

} // namespace SoundDevices_ns
