// A minimal reader for testing the shared layers: the id "TSTF", a 32-bit sampling rate, then one
// byte per sample to the end of the file.
#pragma once

#include "sound_devices/SoundInterface.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace TestSupport_ns {

class TestReader final : public SoundDevices_ns::SoundInterface {
public:
    int resetFileInformationCalls = 0;

    void ResetFileInformation() override
    {
        SoundInterface::ResetFileInformation();
        dataStart = 0;
        ++resetFileInformationCalls;
    }

    void RewindToData() override { SeekToPosition(dataStart); }

    void Open(const std::u16string& fileName) override
    {
        OpenInputFile(fileName, "A test file is already open");
        auto& stream = GetStream();
        char id[4] = {};
        stream.read(id, sizeof id);
        CheckStreamState();
        if (IsAtEnd() || std::memcmp(id, "TSTF", sizeof id) != 0) {
            throw std::runtime_error("Not a test file");
        }
        std::uint32_t rate = 0;
        ReadUInt32LE(rate);
        CheckStreamState();
        SetSamplingRate(rate);
        dataStart = TellPosition();
        SeekToEnd();
        SetNumberOfSamples(TellPosition() - dataStart);
        ResetReading();
        RewindToData();
    }

    // The next sample byte, or 0 once the end of the file has been met.
    int ReadNextSample()
    {
        if (IsAtEnd()) {
            return 0;
        }
        const int sample = GetStream().get();
        CheckStreamState();
        if (IsAtEnd()) {
            CheckSamplesRead();
            return 0;
        }
        AddSamplesRead(1);
        return sample;
    }

private:
    Position dataStart = 0;
};

} // namespace TestSupport_ns
