// Reading a sample file: one sample at a time, as signed values centred on zero.
#pragma once

#include "sound_devices/SamplesInputFileInformationLayer.h"

#include <cstdint>

namespace SoundDevices_ns {

class SamplesInputReadingLayer : public SamplesInputFileInformationLayer {
public:
    // Seeks the input to the first sample, then runs AfterRewind.
    void RewindToData() override;

    // The next sample, moving on by one.
    virtual std::int8_t ReadSample() = 0;
    // The next sample, staying where the input is.
    virtual std::int8_t PeekSample() = 0;
    virtual void AfterRewind() {}

    // The next sample, counted, with -128 given as -127. Once the end of the file is met it
    // returns 0 and counts nothing; meeting it checks the count of samples read.
    std::int8_t ReadNextSample();
    static std::int8_t ClampSample(std::int8_t sample);

    // True when the input stands right after the sample data.
    bool IsAtEndOfSamples();

protected:
    SamplesInputReadingLayer() = default;
};

} // namespace SoundDevices_ns
