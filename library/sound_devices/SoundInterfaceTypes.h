// The common root of the readers' types classes.
#pragma once

namespace SoundDevices_ns {

class SoundInterfaceTypes {
protected:
    SoundInterfaceTypes() = default;
    ~SoundInterfaceTypes() = default;
};

} // namespace SoundDevices_ns
