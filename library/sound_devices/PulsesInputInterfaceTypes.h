// The vocabulary of the pulse readers: pulse lengths, first-pulse polarity and the limits.
#pragma once

#include "sound_devices/SoundInterfaceTypes.h"

#include <cstdint>

namespace SoundDevices_ns {

class PulsesInputInterfaceTypes : public SoundInterfaceTypes {
public:
    // A count of time units (samples, or machine clock cycles); 0 means no more pulses.
    using PulseLength = std::int32_t;

    enum FirstPulsePolarity : std::uint32_t {
        firstPulsePolarityNotGiven = 0,
        firstPulseLow = 1,
        firstPulseHigh = 2,
    };

    static constexpr std::uint32_t maximumPulseLength = 1000000000;
    static constexpr std::int32_t maximumNumberOfPulses = 2000000000;

protected:
    PulsesInputInterfaceTypes() = default;
    ~PulsesInputInterfaceTypes() = default;
};

} // namespace SoundDevices_ns
