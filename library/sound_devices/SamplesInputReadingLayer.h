// Reading a sample file: one sample at a time, as signed values centred on zero.
#pragma once

#include "sound_devices/SamplesInputFileInformationLayer.h"

#include <cstddef>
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
    // Up to count samples, moving on; fewer only where the file ends. Checks nothing.
    virtual std::size_t ReadSamples(std::int8_t* samples, std::size_t count) = 0;
    virtual void AfterRewind() {}

    // The next sample, counted, with -128 given as -127. Once the end of the file is met it
    // returns 0 and counts nothing; meeting it checks the count of samples read.
    std::int8_t ReadNextSample();
    // ReadNextSample for up to count samples at once: the number read, fewer only when the end of
    // the file was met, which checks the count of samples read.
    std::size_t ReadNextSamples(std::int8_t* samples, std::size_t count);
    static std::int8_t ClampSample(std::int8_t sample);

    // True when the input stands right after the sample data.
    bool IsAtEndOfSamples();

protected:
    SamplesInputReadingLayer() = default;

    // Puts op(sample) in place of every sample, in pieces of a fixed length that the compiler
    // turns into vector instructions.
    template <typename Operation>
    static void TransformSamples(std::int8_t* samples, std::size_t count, Operation op)
    {
        constexpr std::size_t piece = 64;
        std::size_t done = 0;
        for (; done + piece <= count; done += piece) {
            std::int8_t* const first = samples + done;
            for (std::size_t i = 0; i < piece; ++i) {
                first[i] = op(first[i]);
            }
        }
        for (; done < count; ++done) {
            samples[done] = op(samples[done]);
        }
    }
};

} // namespace SoundDevices_ns
