// Slack policy of a WAV reader: its clone leaves out what follows the samples in the input.
#pragma once

namespace SoundDevicesConcrete_ns {

struct RemoveSlack {
    static constexpr bool removesSlack = true;
};

} // namespace SoundDevicesConcrete_ns
