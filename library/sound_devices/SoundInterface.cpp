#include "sound_devices/SoundInterface.h"

namespace SoundDevices_ns {

SoundInterface::SoundInterface()
{
    SetEndOfFileHandler<SamplesEssentialReadingLayer, &SamplesEssentialReadingLayer::SetAtEnd>(this);
}

void SoundInterface::ResetReading()
{
    SamplesEssentialReadingLayer::ResetReading();
    ResetStream();
}

// The file is closed before the layers are reset, so the reset never seeks (a seek that fails
// would otherwise leave the file open).
bool SoundInterface::Close()
{
    auto& stream = GetStream();
    bool closeFailed = false;
    if (stream.is_open()) {
        ClearStreamState();
        stream.close();
        closeFailed = !stream.good();
    }
    ResetFileInformation();
    ResetReading();
    ClearStreamState();
    return closeFailed;
}

void SoundInterface::OpenFile(const std::u16string& fileName)
{
    try {
        Open(fileName);
        UpdateDuration();
    } catch (...) {
        Close();
        throw;
    }
}

} // namespace SoundDevices_ns
