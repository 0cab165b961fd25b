// The root of the samples side's types.
#pragma once

#include "sound_devices/SoundInterfaceTypes.h"

namespace SoundDevices_ns {

class SamplesInputInterfaceTypes : public SoundInterfaceTypes {
protected:
    SamplesInputInterfaceTypes() = default;
    ~SamplesInputInterfaceTypes() = default;
};

} // namespace SoundDevices_ns
