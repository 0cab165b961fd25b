#include "frame/ZStream.h"

#include "frame/StreamInputConvenienceMixIn.h"
#include "sound_devices/FileStreamMixin.h"

#include <algorithm>
#include <stdexcept>

namespace StreamConvenience_ns {

namespace {
constexpr const char* notInitialisingMessage = "Zstream not initialising";
constexpr const char* decompressingErrorMessage = "Decompressing Z Stream error";
} // namespace

ZStream::ZStream()
{
    Clear();
}

ZStream::~ZStream()
{
    EndInflateState();
}

void ZStream::Clear()
{
    inputBlock.fill(0);
    outputBlock.fill(0);
    EmptyWindow();
    outputFilled = false;
    phase = Phase::Cleared;
}

void ZStream::Initialise(std::size_t keepLimit)
{
    EndInflateState();
    EmptyWindow();
    kept.Reset(keepLimit);
    replayable = false;
    outputFilled = false;
    zlibStream = z_stream{};
    zlibStream.zalloc = Z_NULL;
    zlibStream.zfree = Z_NULL;
    zlibStream.opaque = Z_NULL;
    zlibStream.next_in = inputBlock.data();
    zlibStream.avail_in = 0;
    zlibStream.next_out = outputBlock.data();
    zlibStream.avail_out = blockSize;
    if (inflateInit(&zlibStream) != Z_OK) {
        phase = Phase::Cleared;
        throw std::runtime_error(notInitialisingMessage);
    }
    inflateStateActive = true;
    phase = Phase::Running;
}

bool ZStream::Inflate(SoundDevices_ns::FileStreamMixin& file)
{
    passed += produced;
    produced = 0;
    readIndex = 0;
    if (phase != Phase::Running) {
        return true;
    }
    // A call that produces nothing has used up its input (or ended the stream): keep feeding
    // blocks until bytes come out or nothing is left. After a call that filled its room zlib may
    // still hold output without needing input, so it is asked first.
    for (;;) {
        if (zlibStream.avail_in == 0 && !outputFilled && !ReadInputBlock(file)) {
            return true;
        }
        // Every call has a block of room, whether or not its bytes are kept, so that zlib is
        // called alike either way. A block that may be kept whole is inflated in place; the
        // one that reaches the limit is copied in as far as it goes.
        const std::size_t keepable = kept.MakeRoom(blockSize);
        std::uint8_t* const output = keepable == blockSize ? kept.End() : outputBlock.data();
        zlibStream.next_out = output;
        zlibStream.avail_out = blockSize;
        const int result = inflate(&zlibStream, Z_SYNC_FLUSH);
        // Nothing held back: it needs more input.
        if (result == Z_BUF_ERROR && outputFilled && zlibStream.avail_out == blockSize) {
            outputFilled = false;
            continue;
        }
        if (result != Z_OK && result != Z_STREAM_END) {
            throw std::runtime_error(decompressingErrorMessage);
        }
        produced = blockSize - zlibStream.avail_out;
        outputFilled = zlibStream.avail_out == 0;
        window = output;
        const std::size_t keptNow = std::min(produced, keepable);
        if (output == outputBlock.data()) {
            std::copy_n(outputBlock.data(), keptNow, kept.End());
        }
        kept.Append(keptNow);
        if (result == Z_STREAM_END) {
            phase = Phase::Ended;
        }
        if (produced > 0) {
            return false;
        }
        if (phase == Phase::Ended) {
            return true;
        }
    }
}

void ZStream::KeepForReplay(std::uint64_t end)
{
    EndInflateState();
    EmptyWindow();
    phase = Phase::Cleared;
    kept.ShrinkTo(static_cast<std::size_t>(std::min<std::uint64_t>(end, kept.Size())));
    replayable = true;
}

bool ZStream::Replay()
{
    EmptyWindow();
    window = kept.Data();
    produced = kept.Size();
    phase = Phase::Replaying;
    return produced == 0;
}

void ZStream::DropKeptBytes()
{
    EmptyWindow();
    kept.Reset(0);
    replayable = false;
    if (phase == Phase::Replaying) {
        phase = Phase::Cleared;
    }
}

void ZStream::Release()
{
    DropKeptBytes();
    kept.Release();
    EndInflateState();
    phase = Phase::Cleared;
}

void ZStream::StopKeeping()
{
    if (phase == Phase::Replaying) {
        return;
    }
    // The bytes at hand may lie in the kept room; they are moved to the output block, which is
    // large enough for one inflate call's bytes.
    if (window != outputBlock.data()) {
        std::copy_n(window, produced, outputBlock.data());
        window = outputBlock.data();
    }
    kept.Release();
    kept.Reset(0);
}

// Reads the next block of compressed bytes; false when the file yields none. Only a bad stream
// is an error here: the short last block leaves eof and fail set, which is the normal end.
bool ZStream::ReadInputBlock(SoundDevices_ns::FileStreamMixin& file)
{
    auto& stream = file.GetStream();
    stream.read(reinterpret_cast<char*>(inputBlock.data()), blockSize);
    const auto count = stream.gcount();
    if (stream.bad()) {
        ThrowFileReadingError();
    }
    if (count <= 0) {
        return false;
    }
    zlibStream.next_in = inputBlock.data();
    zlibStream.avail_in = static_cast<uInt>(count);
    return true;
}

void ZStream::EmptyWindow()
{
    window = outputBlock.data();
    produced = 0;
    readIndex = 0;
    passed = 0;
}

void ZStream::EndInflateState()
{
    if (inflateStateActive) {
        inflateEnd(&zlibStream);
        inflateStateActive = false;
    }
}

} // namespace StreamConvenience_ns
