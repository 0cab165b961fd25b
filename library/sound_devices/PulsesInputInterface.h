// The abstract pulse reader through which a whole CSW or TAP reader is held.
#pragma once

#include "sound_devices/PulsesInputReadingLayer.h"

namespace SoundDevices_ns {

class PulsesInputInterface : public PulsesInputReadingLayer {
public:
    ~PulsesInputInterface() override = default;

protected:
    PulsesInputInterface() = default;
};

} // namespace SoundDevices_ns
