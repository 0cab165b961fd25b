// Inflates the zlib stream of Z-RLE pulse data, read in blocks straight from a reader's input
// file, and hands the inflated bytes out one at a time. Both blocks live inside the object, so
// nothing is allocated per byte.
#pragma once

#include "frame/GlobalTypes.h"

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace SoundDevices_ns {
class FileStreamMixin;
}

namespace StreamConvenience_ns {

class ZStream : GlobalTypes_ns::copy_protected {
public:
    static constexpr std::size_t blockSize = 2048;

    ZStream();
    ~ZStream();

    // Empties both blocks; no byte is available until the stream is started again. An inflate
    // state that is still active is kept.
    void Clear();

    // Starts a fresh inflate state (ending an earlier one) with empty input; the next Inflate
    // reads from the file's current position.
    void Initialise();

    // Inflates until bytes are available (false) or the compressed data are exhausted (true):
    // after the end of the zlib stream, or when the file yields no more bytes.
    bool Inflate(SoundDevices_ns::FileStreamMixin& file);

    // The byte at the read position; only meaningful while the last Inflate or NextByte
    // answered false.
    std::uint8_t CurrentByte() const { return readIndex < produced ? outputBlock[readIndex] : 0; }

    // The bytes produced and not yet handed out, from the read position on; only meaningful while
    // the last Inflate, NextByte or SkipBytes answered false.
    const std::uint8_t* AvailableBytes() const { return outputBlock.data() + readIndex; }
    std::size_t AvailableCount() const { return produced - readIndex; }

    // Steps over count of the available bytes (1 up to AvailableCount()), as that many NextByte
    // calls would.
    bool SkipBytes(std::size_t count, SoundDevices_ns::FileStreamMixin& file)
    {
        readIndex += count;
        return readIndex < produced ? false : Inflate(file);
    }

    // Steps to the next byte, inflating again once every produced byte has been read; true when
    // the compressed data are exhausted.
    bool NextByte(SoundDevices_ns::FileStreamMixin& file)
    {
        if (readIndex < produced) {
            ++readIndex;
        }
        return readIndex < produced ? false : Inflate(file);
    }

private:
    enum class Phase { Cleared, Running, Ended };

    bool ReadInputBlock(SoundDevices_ns::FileStreamMixin& file);
    void EndInflateState();

    std::array<std::uint8_t, blockSize> inputBlock{};
    std::array<std::uint8_t, blockSize> outputBlock{};
    z_stream zlibStream{};
    bool inflateStateActive = false;
    Phase phase = Phase::Cleared;
    std::size_t produced = 0;  // bytes the last inflate call put into the output block
    std::size_t readIndex = 0; // next byte to hand out; below produced while bytes are available
    bool outputBlockFilled = false; // the last inflate call filled the whole output block
};

} // namespace StreamConvenience_ns
