// Opening a CSW file: the header checks, then one counting pass over all pulses.
#pragma once

#include "sound_devices/CSWSoundReadingBufferLayer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SoundDevicesConcrete_ns {

class CSWSoundInitialisationLayer : public CSWSoundReadingBufferLayer {
public:
    // Opens the file, checks its header and counts its pulses; the reader then stands at the
    // first pulse.
    void Open(const std::u16string& fileName) override;

    // Starts inflating at the current file position, or hands out again the bytes inflated
    // while counting; Z-RLE data that holds no byte ends the pulses at once.
    void StartZRLEStream();

protected:
    CSWSoundInitialisationLayer() = default;
    ~CSWSoundInitialisationLayer() override = default;

private:
    void ReadHeader();
    void CheckSignature();
    void ReadVersion();
    void ReadSamplingRate();
    std::uint32_t ReadDeclaredPulses();
    void ReadEncodingApplication();
    void ReadHeaderExtension();
    void ReadCreatorSignature(std::uint8_t length);
    void CountAllPulses();

    std::uint8_t ReadByte();
    void ReadBytes(void* buffer, std::size_t count);
    void SkipBytesChecked(std::size_t count);
};

} // namespace SoundDevicesConcrete_ns
