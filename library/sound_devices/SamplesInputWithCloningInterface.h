// The abstract type of a samples reader that can write a clone.
#pragma once

#include "sound_devices/CloningMixIn.h"
#include "sound_devices/SamplesInputInterface.h"

namespace SoundDevices_ns {

class SamplesInputWithCloningInterface : public SamplesInputInterface, public CloningMixIn {
public:
    // Also clears the clone's error state and the count of samples written; the clone file
    // stays open where it is.
    void ResetReading() override;

protected:
    SamplesInputWithCloningInterface() = default;
};

} // namespace SoundDevices_ns
