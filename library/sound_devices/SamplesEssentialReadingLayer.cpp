/*
 * Keeps the end flag and the running count of samples read, and compares that count with the
 * declared number once the data ends.
 */
#include "sound_devices/SamplesEssentialReadingLayer.h"

#include <stdexcept>
#include <string>

namespace SoundDevices_ns {

namespace {
constexpr const char* incorrectNumberOfSamplesMessage = "Incorrect number of samples by ";
} // namespace

void SamplesEssentialReadingLayer::ResetReading()
{
    ClearReadCounts();
}

void SamplesEssentialReadingLayer::CheckSamplesRead() const
{
    if (samplesRead == GetNumberOfSamples()) {
        return;
    }
    // Example: 98 samples read against 100 declared gives the message ending in -2.
    const std::int64_t difference = samplesRead - GetNumberOfSamples();
    throw std::runtime_error(incorrectNumberOfSamplesMessage + std::to_string(difference));
}

void SamplesEssentialReadingLayer::ClearReadCounts()
{
    atEnd = false;
    samplesRead = 0;
}

} // namespace SoundDevices_ns
