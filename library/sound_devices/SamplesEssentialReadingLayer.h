// The reading state of an input file: the end flag and the count of samples read.
#pragma once

#include "sound_devices/SamplesEssentialFileInformationLayer.h"

#include <cstdint>

namespace SoundDevices_ns {

class SamplesEssentialReadingLayer : public SamplesEssentialFileInformationLayer {
public:
    // Clears the reading state of every layer; overrides call the version below first.
    virtual void ResetReading();

    std::int64_t GetSamplesRead() const { return samplesRead; }
    void AddSamplesRead(std::int64_t count) { samplesRead += count; }
    // Throws "Incorrect number of samples by " and the difference (read minus declared) when the
    // samples read differ from the number of samples.
    void CheckSamplesRead() const;

    bool IsAtEnd() const { return atEnd; }
    // Also the end-of-file handler of the reader's input stream.
    void SetAtEnd() { atEnd = true; }

    void ClearReadCounts();

protected:
    SamplesEssentialReadingLayer() = default;
    ~SamplesEssentialReadingLayer() = default;

private:
    bool atEnd = false;
    std::int64_t samplesRead = 0;
};

} // namespace SoundDevices_ns
