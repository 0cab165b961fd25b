// Answers the slack question from the reader's slack policy.
#pragma once

#include "sound_devices/WAVSoundReadingLayer.h"

namespace SoundDevicesConcrete_ns {

template <typename SlackPolicy>
class WAVSoundSlackRemovePolicyRelatedLayer : public WAVSoundReadingLayer {
public:
    bool RemovesSlack() const override { return SlackPolicy::removesSlack; }

    // Keeps the layer abstract.
    ~WAVSoundSlackRemovePolicyRelatedLayer() override = 0;

protected:
    WAVSoundSlackRemovePolicyRelatedLayer() = default;
};

template <typename SlackPolicy>
WAVSoundSlackRemovePolicyRelatedLayer<SlackPolicy>::~WAVSoundSlackRemovePolicyRelatedLayer()
{
}

} // namespace SoundDevicesConcrete_ns
