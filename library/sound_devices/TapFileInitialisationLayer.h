// Opening a TAP file: the 20-byte header, the check of the declared data length, then one
// counting pass over all pulses.
#pragma once

#include "sound_devices/TapFileInformationLayer.h"

#include <cstdint>
#include <string>

namespace SoundDevicesConcrete_ns {

class TapFileInitialisationLayer : public TapFileInformationLayer {
public:
    // Opens the file, checks its header and counts its pulses; the reader then stands at the
    // first pulse, and the sampling rate is the machine's clock rate.
    void Open(const std::u16string& fileName) override;

    // The clock rate of the stored machine type and video standard.
    std::int32_t GetClockRate() const;

protected:
    TapFileInitialisationLayer() = default;
    ~TapFileInitialisationLayer() override = default;

private:
    void ReadHeader();
    void CheckSignature();
    void ReadVersion();
    void ReadMachineType();
    void ReadVideoStandard();
    void SkipReservedByte();
    void ReadDataLength();
    void SeekToDataStart();
    void CheckVersion() const;
    void CountAllPulses();

    std::uint8_t ReadByte();
};

} // namespace SoundDevicesConcrete_ns
