// Opens a RIFF WAVE file and checks its header chunk by chunk: 8-bit mono PCM only.
#pragma once

#include "sound_devices/WaveSoundFileInformationLayer.h"

#include <cstdint>
#include <string>

namespace SoundDevicesConcrete_ns {

class WAVSoundInitialisationLayer : public WaveSoundFileInformationLayer {
public:
    // Opens the file and reads its header; on success the input stands at the first sample.
    void Open(const std::u16string& fileName) override;

protected:
    WAVSoundInitialisationLayer() = default;

    // Bytes of the format chunk between the sampling rate and the bits per sample.
    static constexpr std::int64_t formatBytesSkipped = 6;
    // A chunk's id and size; also the offset of the "WAVE" id.
    static constexpr std::int64_t chunkHeaderLength = 8;
    static constexpr std::int64_t chunkIdLength = 4;
    // The part of the format chunk's body that is read.
    static constexpr std::int64_t basicFormatChunkLength = 16;

    static constexpr std::uint16_t pcmFormatTag = 1;
    static constexpr std::uint16_t monoChannelCount = 1;
    static constexpr std::uint16_t eightBitsPerSample = 8;

    // The four ids, four characters each.
    static constexpr char chunkIds[] = "RIFFWAVEfmt data";
    static constexpr const char* riffId = chunkIds;
    static constexpr const char* waveId = chunkIds + chunkIdLength;
    static constexpr const char* formatId = chunkIds + 2 * chunkIdLength;
    static constexpr const char* dataId = chunkIds + 3 * chunkIdLength;

    void ReadHeader();
    // Reads an id and refuses the file when it differs from expected.
    void CheckChunkId(const char* expected);
    // Reads the RIFF size and checks it against the file's length; leaves the input at offset 8.
    std::uint64_t ReadRIFFSize();
    static std::int64_t AddChunkHeaderLength(std::int64_t value) { return value + chunkHeaderLength; }
    // Reads and checks the format fields; lowers size by the bytes read.
    void ReadFormatChunk(std::int64_t& size);
    // Records where the samples lie; size is left as it is, so the walk moves over them.
    void ReadDataChunk(std::int64_t& size);
    static void CheckFormatChunkFound(bool found);
    void CheckSamplesFound() const;
};

} // namespace SoundDevicesConcrete_ns
