/*
 * The out-of-line parts of pulse reading: the count checks, rewinding, and the errors thrown at
 * the limits.
 */
#include "sound_devices/PulsesInputReadingLayer.h"

#include <stdexcept>
#include <string>

namespace SoundDevices_ns {

namespace {
constexpr const char* pulseTooLongMessage = "A pulse is longer than the allowed maximum";
constexpr const char* tooManyPulsesMessage = "The maximum number of pulses has been exceeded";
} // namespace

void PulsesInputReadingLayer::ResetReading()
{
    PulsesInputFileInformationLayer::ResetReading();
    pulsesCounted = 0;
}

void PulsesInputReadingLayer::RewindToData()
{
    // The seek comes first so that AfterRewind restarts decoding from the position of the first
    // pulse.
    SeekToPosition(GetFirstPulsePosition());
    AfterRewind();
}

void PulsesInputReadingLayer::CheckNumberOfPulses() const
{
    CheckPulseCount(pulsesCounted, GetNumberOfPulses());
}

void PulsesInputReadingLayer::CheckPulseCount(std::int64_t counted, std::int64_t expected)
{
    if (counted != expected) {
        // The difference is taken in 64 bits, so it cannot overflow: 98 counted against 100
        // declared gives "by -2".
        throw std::runtime_error(incorrectNumberOfPulsesMessage + std::to_string(counted - expected));
    }
}

void PulsesInputReadingLayer::ThrowPulseTooLong()
{
    throw std::length_error(pulseTooLongMessage);
}

void PulsesInputReadingLayer::ThrowTooManyPulses()
{
    throw std::length_error(tooManyPulsesMessage);
}

} // namespace SoundDevices_ns
