// Decoding the pulses of a CSW file: RLE bytes read straight from the file, or inflated from
// its zlib stream (Z-RLE).
#pragma once

#include "sound_devices/CSWSoundInitialisationLayer.h"

namespace SoundDevicesConcrete_ns {

class CSWSoundReadingLayer : public CSWSoundInitialisationLayer {
public:
    PulseLength ReadRawPulse() override;
    // Runs of one-byte Z-RLE pulses inside the inflated block.
    std::span<const std::uint8_t> ReadOneBytePulses() override;

    // Z-RLE data is inflated afresh from the first pulse.
    void AfterRewind() override;

protected:
    CSWSoundReadingLayer() = default;
    ~CSWSoundReadingLayer() override = default;

private:
    PulseLength ReadRLEPulse();
    PulseLength ReadZRLEPulse();
    void AdvanceZRLEByte();
    PulseLength EndOfPulses();
    PulseLength EndAtZeroLength();
};

} // namespace SoundDevicesConcrete_ns
