// The facts that only a pulse file has: declared pulses, first-pulse polarity and where the
// pulse data begins.
#pragma once

#include "sound_devices/PulsesInputInterfaceTypes.h"
#include "sound_devices/SoundInterface.h"

#include <cstdint>

namespace SoundDevices_ns {

class PulsesInputFileInformationLayer : public SoundInterface, public PulsesInputInterfaceTypes {
public:
    void ResetFileInformation() override;

    std::int32_t GetNumberOfPulses() const { return numberOfPulses; }
    // Accepts 0 to 2000000000; otherwise throws and keeps the previous number.
    void SetNumberOfPulses(std::uint32_t count);

    bool FirstPulseIsHigh() const { return firstPulsePolarity == firstPulseHigh; }
    void SetFirstPulseHigh() { firstPulsePolarity = firstPulseHigh; }
    void SetFirstPulseLow() { firstPulsePolarity = firstPulseLow; }

    Position GetFirstPulsePosition() const { return firstPulsePosition; }
    void SetFirstPulsePosition(Position position) { firstPulsePosition = position; }

protected:
    PulsesInputFileInformationLayer() = default;
    ~PulsesInputFileInformationLayer() override = default;

private:
    std::int32_t numberOfPulses = 0;
    FirstPulsePolarity firstPulsePolarity = firstPulsePolarityNotGiven;
    Position firstPulsePosition = 0;
};

} // namespace SoundDevices_ns
