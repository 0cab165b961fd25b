/*
 * Keeps the declared pulse count, the first-pulse polarity and the data position, which each file
 * reset returns to their defaults.
 */
#include "sound_devices/PulsesInputFileInformationLayer.h"

#include <stdexcept>

namespace SoundDevices_ns {

namespace {
constexpr const char* numberOfPulsesOutOfRangeMessage = "Number of pulses is outwith the valid range";
} // namespace

void PulsesInputFileInformationLayer::ResetFileInformation()
{
    SoundInterface::ResetFileInformation();
    numberOfPulses = 0;
    firstPulsePolarity = firstPulsePolarityNotGiven;
    firstPulsePosition = 0;
}

void PulsesInputFileInformationLayer::SetNumberOfPulses(std::uint32_t count)
{
    // The count is compared unsigned before it is narrowed, so 3000000000 is rejected rather than
    // stored as a negative count.
    if (count > static_cast<std::uint32_t>(maximumNumberOfPulses)) {
        throw std::runtime_error(numberOfPulsesOutOfRangeMessage);
    }
    numberOfPulses = static_cast<std::int32_t>(count);
}

} // namespace SoundDevices_ns
