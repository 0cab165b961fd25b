// WAV file facts: whether the file being opened has shown its data chunk, and where its format
// chunk ends.
#pragma once

#include "sound_devices/SamplesInputWithCloningInterface.h"

#include <cstdint>

namespace SoundDevicesConcrete_ns {

class WaveSoundFileInformationLayer : public SoundDevices_ns::SamplesInputWithCloningInterface {
public:
    // Clears the facts of every layer and the data chunk flag.
    void ResetFileInformation() override;

    bool IsDataChunkFound() const { return dataChunkFound; }
    void SetDataChunkFound() { dataChunkFound = true; }
    void ClearDataChunkFound() { dataChunkFound = false; }

    // Offset just past the format chunk and its pad byte; 0 before one is found.
    std::int64_t GetEndOfFormatChunk() const { return endOfFormatChunk; }
    void SetEndOfFormatChunk(std::int64_t offset) { endOfFormatChunk = offset; }

protected:
    WaveSoundFileInformationLayer() = default;

private:
    bool dataChunkFound = false;
    std::int64_t endOfFormatChunk = 0;
};

} // namespace SoundDevicesConcrete_ns
