/*
 * Turns a concrete reader's raw reads into clamped, counted samples. It stops at the end of the
 * file and then compares the count read with the declared number. RewindToData seeks to the first
 * sample position stored at opening, then runs the AfterRewind hook.
 */
#include "sound_devices/SamplesInputReadingLayer.h"

#include <ios>

namespace SoundDevices_ns {

void SamplesInputReadingLayer::RewindToData()
{
    SeekToPosition(GetFirstSamplePosition());
    AfterRewind();
}

// With no file open the read fails and raises "File reading error".
std::int8_t SamplesInputReadingLayer::ReadNextSample()
{
    if (IsAtEnd()) {
        return 0;
    }
    const std::int8_t sample = ReadSample();
    CheckStreamState();
    // The end flag is tested again because the read or the stream check can raise it; the value
    // read then is no sample and is not counted.
    if (IsAtEnd()) {
        CheckSamplesRead();
        return 0;
    }
    AddSamplesRead(1);
    return ClampSample(sample);
}

std::size_t SamplesInputReadingLayer::ReadNextSamples(std::int8_t* samples, std::size_t count)
{
    if (IsAtEnd()) {
        return 0;
    }
    const std::size_t read = ReadSamples(samples, count);
    CheckStreamState();
    // Samples read before the end are still clamped and counted: a last batch of 40 out of 64
    // returns 40 and adds 40 before the count is checked.
    TransformSamples(samples, read, ClampSample);
    AddSamplesRead(static_cast<std::int64_t>(read));
    if (IsAtEnd()) {
        CheckSamplesRead();
    }
    return read;
}

std::int8_t SamplesInputReadingLayer::ClampSample(std::int8_t sample)
{
    // Gives the symmetric range -127 to 127, so negating any returned sample stays in range.
    return sample == -128 ? std::int8_t{-127} : sample;
}

bool SamplesInputReadingLayer::IsAtEndOfSamples()
{
    // Only equality counts, so a stream standing beyond the sample data gives false.
    return std::streamoff(TellPosition()) == std::streamoff(GetPositionAfterSamples());
}

} // namespace SoundDevices_ns
