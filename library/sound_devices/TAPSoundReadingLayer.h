// Decoding the data bytes of a TAP file into pulses of machine clock cycles. A value that
// makes two pulses delivers the second on the next call, without reading the file.
#pragma once

#include "sound_devices/TapFileInitialisationLayer.h"

namespace SoundDevicesConcrete_ns {

class TAPSoundReadingLayer : public TapFileInitialisationLayer {
public:
    // Also drops a pending second pulse.
    void ResetReading() override;

    PulseLength ReadRawPulse() override;

protected:
    TAPSoundReadingLayer() = default;
    ~TAPSoundReadingLayer() override = 0;

private:
    PulseLength ReadLongValue();

    PulseLength pendingPulse = 0;
};

} // namespace SoundDevicesConcrete_ns
