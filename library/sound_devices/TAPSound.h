// The Commodore raw TAP reader: versions 0 to 2, signatures "C64-TAPE-RAW" and "C16-TAPE-RAW".
#pragma once

#include "sound_devices/TAPSoundReadingLayer.h"

namespace SoundDevicesConcrete_ns {

class TAPSound : public TAPSoundReadingLayer {
public:
    TAPSound() = default;
    // Closes a file that is still open, without resetting anything.
    ~TAPSound() override = default;
};

} // namespace SoundDevicesConcrete_ns
