// Slack policy of a WAV reader: its clone keeps what follows the samples in the input.
#pragma once

namespace SoundDevicesConcrete_ns {

struct KeepSlack {
    static constexpr bool removesSlack = false;
};

} // namespace SoundDevicesConcrete_ns
