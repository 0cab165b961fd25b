// The facts of an opened input file: sampling rate, number of samples and duration.
#pragma once

#include "frame/GlobalTypes.h"
#include "sound_devices/SoundInterfaceTypes.h"

#include <cstdint>

namespace SoundDevices_ns {

class SamplesEssentialFileInformationLayer : public SoundInterfaceTypes, GlobalTypes_ns::copy_protected {
public:
    // Clears the facts of every layer; overrides call the version below first.
    virtual void ResetFileInformation();

    std::int32_t GetSamplingRate() const { return samplingRate; }
    // Accepts 1 to 2147483647; otherwise throws and keeps the previous rate.
    void SetSamplingRate(std::uint32_t rate);

    double GetDuration() const { return duration; }
    // Number of samples divided by the sampling rate.
    void UpdateDuration();

    std::int64_t GetNumberOfSamples() const { return numberOfSamples; }
    void SetNumberOfSamples(std::int64_t count) { numberOfSamples = count; }

    void ClearFileFacts();

protected:
    SamplesEssentialFileInformationLayer() = default;
    ~SamplesEssentialFileInformationLayer() = default;

private:
    std::int32_t samplingRate = 0;
    double duration = 0.0;
    std::int64_t numberOfSamples = 0;
};

} // namespace SoundDevices_ns
