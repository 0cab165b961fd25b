// The facts that only a sample file has: where its sample data lie, its bits per sample and its
// number of channels.
#pragma once

#include "sound_devices/SamplesInputInterfaceTypes.h"
#include "sound_devices/SoundInterface.h"

#include <cstdint>

namespace SoundDevices_ns {

class SamplesInputFileInformationLayer : public SoundInterface, public SamplesInputInterfaceTypes {
public:
    // Clears the facts below, then the sample data facts.
    void ResetFileInformation() override;

    void SetBitsPerSample(std::uint8_t bits) { bitsPerSample = bits; }
    std::uint8_t GetBitsPerSample() const { return bitsPerSample; }
    void SetNumberOfChannels(std::uint8_t channels) { numberOfChannels = channels; }
    std::uint8_t GetNumberOfChannels() const { return numberOfChannels; }

    Position GetFirstSamplePosition() const { return firstSamplePosition; }
    void SetFirstSamplePosition(Position position) { firstSamplePosition = position; }
    Position GetPositionAfterSamples() const { return positionAfterSamples; }
    void SetPositionAfterSamples(Position position) { positionAfterSamples = position; }

    void ClearSampleDataFacts();

protected:
    SamplesInputFileInformationLayer() = default;

private:
    Position firstSamplePosition = Position(0);
    Position positionAfterSamples = Position(0);
    std::uint8_t bitsPerSample = 0;
    std::uint8_t numberOfChannels = 0;
};

} // namespace SoundDevices_ns
