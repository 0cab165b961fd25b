// Inflates the zlib stream of Z-RLE pulse data, read in blocks straight from a reader's input
// file, and hands the inflated bytes out one at a time or in runs. The first inflated bytes, up
// to a limit, can be kept, so that they are handed out again later without inflating them again.
#pragma once

#include "frame/BoundedByteBuffer.h"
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

    // Empties both blocks; no byte is available until the stream is started or replayed again.
    // An inflate state that is still active is kept, and so are the kept bytes.
    void Clear();

    // Starts a fresh inflate state (ending an earlier one) with empty input; the next Inflate
    // reads from the file's current position. The first keepLimit inflated bytes are kept, in
    // the room of those of an earlier start.
    void Initialise(std::size_t keepLimit = 0);

    // Inflates until bytes are available (false) or the compressed data are exhausted (true):
    // after the end of the zlib stream, or when the file yields no more bytes. Once replaying,
    // the end of the kept bytes is the end of the data.
    bool Inflate(SoundDevices_ns::FileStreamMixin& file);

    // The bytes handed out (stepped over) since the stream was started or replayed.
    std::uint64_t Position() const { return passed + readIndex; }

    // The kept bytes end at position end, or where keeping stopped if that comes first; from
    // now on they are handed out by Replay. Inflating ends here: no byte is available until then.
    void KeepForReplay(std::uint64_t end);
    bool CanReplay() const { return replayable; }
    // Hands out the kept bytes from the first, as starting again and inflating would; true
    // when there are none.
    bool Replay();
    // Drops the kept bytes, keeping their room for the next start; the stream must be started
    // again.
    void DropKeptBytes();
    // Drops the kept bytes and ends the inflate state, giving back the memory of both.
    void Release();
    // Keeps no more bytes from here on and gives back the room of those kept: the bytes at hand
    // stay available. There is nothing to replay afterwards.
    void StopKeeping();

    // The byte at the read position; only meaningful while the last Inflate or NextByte
    // answered false.
    std::uint8_t CurrentByte() const { return readIndex < produced ? window[readIndex] : 0; }

    // The bytes produced and not yet handed out, from the read position on; only meaningful while
    // the last Inflate, NextByte or SkipBytes answered false.
    const std::uint8_t* AvailableBytes() const { return window + readIndex; }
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
    enum class Phase { Cleared, Running, Ended, Replaying };

    bool ReadInputBlock(SoundDevices_ns::FileStreamMixin& file);
    void EndInflateState();
    void EmptyWindow();

    std::array<std::uint8_t, blockSize> inputBlock{};
    std::array<std::uint8_t, blockSize> outputBlock{};
    BoundedByteBuffer kept; // the first inflated bytes, up to the limit given at the start
    z_stream zlibStream{};
    bool inflateStateActive = false;
    bool replayable = false;
    Phase phase = Phase::Cleared;
    const std::uint8_t* window = outputBlock.data(); // where the last inflate call put its bytes
    std::size_t produced = 0;  // bytes the last inflate call produced
    std::size_t readIndex = 0; // next byte to hand out; below produced while bytes are available
    std::uint64_t passed = 0;  // bytes of the earlier windows
    bool outputFilled = false; // the last inflate call filled its block of room
};

} // namespace StreamConvenience_ns
