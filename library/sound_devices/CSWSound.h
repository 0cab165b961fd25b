// The CSW reader: versions 2.x, and 1.01 once allowed, with RLE or Z-RLE pulse data.
#pragma once

#include "sound_devices/CSWSoundReadingLayer.h"

namespace SoundDevicesConcrete_ns {

class CSWSound : public CSWSoundReadingLayer {
public:
    CSWSound() = default;
    // Closes a file that is still open, without resetting anything.
    ~CSWSound() override = default;
};

} // namespace SoundDevicesConcrete_ns
