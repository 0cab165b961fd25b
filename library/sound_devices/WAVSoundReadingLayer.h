// Reads the samples of a WAV file and writes its clone: a fresh or copied header and the bytes
// that follow the samples.
#pragma once

#include "sound_devices/WAVSoundInitialisationLayer.h"

#include <cstddef>
#include <cstdint>

namespace SoundDevicesConcrete_ns {

class WAVSoundReadingLayer : public WAVSoundInitialisationLayer {
public:
    // The next byte minus 128.
    std::int8_t ReadSample() override;
    std::int8_t PeekSample() override;
    std::size_t ReadSamples(std::int8_t* samples, std::size_t count) override;

    // The 44-byte header of an 8-bit mono PCM file at the clone's current position.
    void WriteHeader(std::uint32_t samplingRate, std::uint32_t dataSize) override;
    // Copies the input's bytes up to its first sample, with the RIFF size less the slack when
    // the slack is removed. Leaves the input at its first sample.
    void CopyHeader() override;
    // Copies the input's bytes after its samples, less the slack when the slack is removed.
    void CopyTrailingBytes() override;

    // Whether the clone leaves out what follows the samples in the input.
    virtual bool RemovesSlack() const = 0;

    // Bytes of the input after its samples; negative when the data chunk claims more than the
    // file holds. The input's position is kept.
    std::int64_t TrailingByteCount();
    // The trailing bytes that the clone leaves out: none when the slack is kept, otherwise those
    // past the format chunk when it follows the samples, and all of them when it does not.
    std::int64_t SlackByteCount();
    // Copies count bytes from the input's position to the clone's; a negative count raises
    // "File writing error" before either stream is touched.
    void CopyBytesToClone(std::int64_t count);

protected:
    WAVSoundReadingLayer() = default;

    // The fresh header's RIFF size without the samples, and its block align.
    static constexpr std::int64_t riffSizeWithoutSamples = 36;
    static constexpr std::int64_t blockAlign = 1;

private:
    static constexpr std::int64_t copyBlockLength = 1000;

    void WriteChunkId(const char* id);
};

} // namespace SoundDevicesConcrete_ns
