// The WAV reader: 8-bit mono PCM files, read one sample at a time, with a clone writer.
#pragma once

#include "sound_devices/RemoveSlack.h"
#include "sound_devices/WAVSoundSlackRemovePolicyRelatedLayer.h"

namespace SoundDevicesConcrete_ns {

template <typename SlackPolicy>
class WAVSound final : public WAVSoundSlackRemovePolicyRelatedLayer<SlackPolicy> {
public:
    WAVSound() = default;
    // Closes the clone file and the input file when they are open.
    ~WAVSound() override = default;
};

extern template class WAVSoundSlackRemovePolicyRelatedLayer<RemoveSlack>;
extern template class WAVSound<RemoveSlack>;

} // namespace SoundDevicesConcrete_ns
