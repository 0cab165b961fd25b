// The abstract type of every input-file reader: file facts, reading state and the input file.
#pragma once

#include "sound_devices/FileStreamMixin.h"
#include "sound_devices/SamplesEssentialReadingLayer.h"

#include <string>

namespace SoundDevices_ns {

class SoundInterface : public SamplesEssentialReadingLayer, public FileStreamMixin {
public:
    // Clears the reading state and the stream's error state and puts an open file back at
    // offset 0.
    void ResetReading() override;

    // Destroying the reader closes its file without resetting anything.
    virtual ~SoundInterface() = default;

    // Closes the file and resets every layer's facts and reading state; true when closing failed.
    virtual bool Close();

    // Seeks the input to the first sample or pulse.
    virtual void RewindToData() = 0;

    // Opens the named file and reads and checks its header.
    virtual void Open(const std::u16string& fileName) = 0;

    // The one way to open a file: on any failure the reader is closed and the failure passed on.
    void OpenFile(const std::u16string& fileName);

protected:
    SoundInterface();
};

} // namespace SoundDevices_ns
