// WAV file facts: whether the file being opened has shown its data chunk.
#pragma once

#include "sound_devices/SamplesInputWithCloningInterface.h"

namespace SoundDevicesConcrete_ns {

class WaveSoundFileInformationLayer : public SoundDevices_ns::SamplesInputWithCloningInterface {
public:
    // Clears the facts of every layer and the data chunk flag.
    void ResetFileInformation() override;

    bool IsDataChunkFound() const { return dataChunkFound; }
    void SetDataChunkFound() { dataChunkFound = true; }
    void ClearDataChunkFound() { dataChunkFound = false; }

protected:
    WaveSoundFileInformationLayer() = default;

private:
    bool dataChunkFound = false;
};

} // namespace SoundDevicesConcrete_ns
