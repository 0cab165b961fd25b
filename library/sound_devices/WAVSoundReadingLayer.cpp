/*
 * Turns the input's unsigned 8-bit bytes into signed samples and writes the clone: either a fresh
 * 44-byte header, or the input's own header followed by the bytes after its samples. CopyHeader
 * leaves the input at its first sample. The RIFF size it writes is lowered by the same
 * SlackByteCount that CopyTrailingBytes later leaves out, so the two must see the same input.
 */
#include "sound_devices/WAVSoundReadingLayer.h"

#include "frame/StreamReferenceConvenience.h"
#include "frame/TypeConversion.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ios>

namespace SoundDevicesConcrete_ns {

namespace {
using CloneWriter = StreamConvenience_ns::StreamReferenceConvenience<std::ofstream>;

std::int8_t SampleFromByte(int byte)
{
    // Samples are unsigned with 128 as silence: 0 gives -128, 128 gives 0 and 255 gives 127.
    return static_cast<std::int8_t>(byte - 128);
}
} // namespace

std::int8_t WAVSoundReadingLayer::ReadSample()
{
    return SampleFromByte(GetStream().get());
}

std::int8_t WAVSoundReadingLayer::PeekSample()
{
    return SampleFromByte(GetStream().peek());
}

std::size_t WAVSoundReadingLayer::ReadSamples(std::int8_t* samples, std::size_t count)
{
    auto& stream = GetStream();
    stream.read(reinterpret_cast<char*>(samples), static_cast<std::streamsize>(count));
    const auto read = static_cast<std::size_t>(stream.gcount());
    // The bytes came in as char, so each is cast back to unsigned first: a stored 0xFF, read as
    // -1, becomes 255 and then 127. Only the gcount bytes are converted.
    TransformSamples(samples, read, [](std::int8_t byte) { return SampleFromByte(static_cast<std::uint8_t>(byte)); });
    return read;
}

// Each id is followed by a number, whose check also reports a failed id.
void WAVSoundReadingLayer::WriteHeader(std::uint32_t samplingRate, std::uint32_t dataSize)
{
    const CloneWriter clone(GetCloneStream());
    WriteChunkId(riffId);
    // 36 counts the bytes after this field when there are no samples: 4 for the WAVE id, 24 for
    // the format chunk and 8 for the data chunk's header.
    clone.WriteUInt32LE(static_cast<std::uint32_t>(riffSizeWithoutSamples) + dataSize);
    CheckCloneState();
    WriteChunkId(waveId);
    WriteChunkId(formatId);
    clone.WriteUInt32LE(static_cast<std::uint32_t>(basicFormatChunkLength));
    CheckCloneState();
    clone.WriteUInt16LE(pcmFormatTag);
    CheckCloneState();
    clone.WriteUInt16LE(monoChannelCount);
    CheckCloneState();
    clone.WriteUInt32LE(samplingRate);
    CheckCloneState();
    clone.WriteUInt32LE(samplingRate); // byte rate: one byte per sample
    CheckCloneState();
    clone.WriteUInt16LE(static_cast<std::uint16_t>(blockAlign));
    CheckCloneState();
    clone.WriteUInt16LE(eightBitsPerSample);
    CheckCloneState();
    WriteChunkId(dataId);
    clone.WriteUInt32LE(dataSize);
    CheckCloneState();
}

void WAVSoundReadingLayer::CopyHeader()
{
    SeekToStart();
    CopyBytesToClone(chunkIdLength);
    std::uint32_t riffSize = 0;
    ReadUInt32LE(riffSize);
    CheckStreamState();
    riffSize = static_cast<std::uint32_t>(static_cast<std::int64_t>(riffSize) - SlackByteCount());
    CloneWriter(GetCloneStream()).WriteUInt32LE(riffSize);
    CheckCloneState();
    // The id and size make up the first 8 bytes, so this copies the rest up to the first sample:
    // 36 bytes when that sample lies at offset 44.
    CopyBytesToClone(std::streamoff(GetFirstSamplePosition()) - chunkHeaderLength);
}

// Without the slack the clone ends with its samples or with a format chunk that follows them,
// matching the RIFF size of CopyHeader.
void WAVSoundReadingLayer::CopyTrailingBytes()
{
    const std::int64_t count = TrailingByteCount() - SlackByteCount();
    if (count == 0) {
        return;
    }
    SeekToPosition(GetPositionAfterSamples());
    CopyBytesToClone(count);
}

std::int64_t WAVSoundReadingLayer::TrailingByteCount()
{
    const Position kept = TellPosition();
    SeekToEnd();
    const std::int64_t fileLength = std::streamoff(TellPosition());
    SeekToPosition(kept);
    // Example: a 1000-byte file whose 900 samples start at offset 44 has 56 trailing bytes.
    return fileLength - (std::streamoff(GetFirstSamplePosition()) + GetNumberOfSamples());
}

std::int64_t WAVSoundReadingLayer::SlackByteCount()
{
    if (!RemovesSlack()) {
        return 0;
    }
    const std::int64_t trailing = TrailingByteCount();
    const std::int64_t needed = GetEndOfFormatChunk() - std::streamoff(GetPositionAfterSamples());
    // needed is how far the format chunk reaches past the samples. With 56 trailing bytes and a
    // format chunk ending 24 bytes after the samples, 32 are slack. A format chunk before the
    // samples makes needed negative, so all 56 are slack.
    return trailing - std::clamp<std::int64_t>(needed, 0, std::max<std::int64_t>(trailing, 0));
}

void WAVSoundReadingLayer::CopyBytesToClone(std::int64_t count)
{
    if (count < 0) {
        StreamConvenience_ns::ThrowFileWritingError();
    }
    auto& input = GetStream();
    auto& clone = GetCloneStream();
    std::array<char, copyBlockLength> buffer;
    std::int64_t remaining = count;
    do {
        // A count of 2500 goes as 1000, 1000 and 500. A short read writes only what gcount
        // reports, and the state checks after the loop report it.
        const std::streamsize block = remaining > copyBlockLength ? copyBlockLength : remaining;
        input.read(buffer.data(), block);
        clone.write(buffer.data(), input.gcount());
        remaining -= block;
    } while (remaining > 0);
    CheckStreamState();
    CheckCloneState();
}

void WAVSoundReadingLayer::WriteChunkId(const char* id)
{
    std::array<char, chunkIdLength> bytes{};
    TypeConversion_ns::CopyReplacingControlCharacters(id, id + chunkIdLength, bytes.begin(), ' ');
    GetCloneStream().write(bytes.data(), chunkIdLength);
}

} // namespace SoundDevicesConcrete_ns
