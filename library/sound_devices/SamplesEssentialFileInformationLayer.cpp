/*
 * Holds the facts every reader shares: a sampling rate kept within 1 to 2147483647 by its setter,
 * a sample count, and a duration derived from the two only when UpdateDuration is called.
 * ClearFileFacts zeroes all three, and ResetFileInformation is the virtual route to it.
 */
#include "sound_devices/SamplesEssentialFileInformationLayer.h"

#include <limits>
#include <stdexcept>

namespace SoundDevices_ns {

namespace {
constexpr const char* samplingRateZeroMessage = "Sampling rate is 0";
constexpr const char* samplingRateTooHighMessage = "Sampling rate is greater than the allowed maximum";
} // namespace

void SamplesEssentialFileInformationLayer::ResetFileInformation()
{
    ClearFileFacts();
}

void SamplesEssentialFileInformationLayer::SetSamplingRate(std::uint32_t rate)
{
    if (rate == 0) {
        throw std::runtime_error(samplingRateZeroMessage);
    }
    // The rate is stored signed, so 2147483647 is kept but 2147483648 throws.
    if (rate > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::runtime_error(samplingRateTooHighMessage);
    }
    samplingRate = static_cast<std::int32_t>(rate);
}

void SamplesEssentialFileInformationLayer::UpdateDuration()
{
    // The setters do not refresh this value; for example, 44100 samples at 22050 Hz give 2.0
    // seconds.
    duration = static_cast<double>(numberOfSamples) / static_cast<double>(samplingRate);
}

void SamplesEssentialFileInformationLayer::ClearFileFacts()
{
    samplingRate = 0;
    duration = 0.0;
    numberOfSamples = 0;
}

} // namespace SoundDevices_ns
