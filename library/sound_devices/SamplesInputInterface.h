// The abstract type of a samples reader.
#pragma once

#include "sound_devices/SamplesInputReadingLayer.h"

namespace SoundDevices_ns {

class SamplesInputInterface : public SamplesInputReadingLayer {
protected:
    SamplesInputInterface() = default;
};

} // namespace SoundDevices_ns
