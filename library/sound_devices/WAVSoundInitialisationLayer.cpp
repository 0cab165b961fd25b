/*
 * Opens a WAV file and walks its RIFF structure. It checks the RIFF id, then that the declared
 * size plus the chunk header equals the file length, then the WAVE id. After that it reads every
 * chunk: the format chunk gives the format facts, and the single data chunk gives the sample count
 * and positions; other chunks are skipped. Opening fails unless a format chunk and at least one
 * sample were found. The reader then has its reading state reset and stands at the first sample.
 */
#include "sound_devices/WAVSoundInitialisationLayer.h"

#include <array>
#include <cstring>
#include <ios>
#include <limits>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* alreadyOpenMessage = "A WAV input file is already open";
constexpr const char* notAWAVFileMessage = "Doesn't appear to be a valid WAV file";
constexpr const char* incorrectLengthInHeaderMessage = "WAV file has incorrect length in header";
constexpr const char* incorrectChunkLengthMessage = "WAV file has incorrect length in chunk identifier";
constexpr const char* compressedMessage = "WAV file uses compression data format.  Unsupported";
constexpr const char* notMonoMessage = "WAV file not mono";
constexpr const char* samplingRateTooHighMessage = "WAV file sampling rate more than 2147483647";
constexpr const char* not8BitMessage = "WAV file not 8 bit";
constexpr const char* moreThanOneDataChunkMessage = "WAV file has more than 1 data chunk";
constexpr const char* noFormatChunkMessage = "WAV file has no format chunk";
constexpr const char* noSamplesMessage = "WAV file has no samples";

constexpr std::int64_t largestChunkSize = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t largestSamplingRate = std::numeric_limits<std::int32_t>::max();
} // namespace

void WAVSoundInitialisationLayer::Open(const std::u16string& fileName)
{
    OpenInputFile(fileName, alreadyOpenMessage);
    ReadHeader();
}

void WAVSoundInitialisationLayer::ReadHeader()
{
    CheckChunkId(riffId);
    // Also checks the declared size against the real file length and leaves the stream where the
    // WAVE id is read.
    const std::uint64_t riffSize = ReadRIFFSize();
    CheckChunkId(waveId);

    auto& stream = GetStream();
    bool formatFound = false;
    // While a whole chunk header remains before the end of the file.
    while (std::streamoff(TellPosition()) < AddChunkHeaderLength(static_cast<std::int64_t>(riffSize)) - 7) {
        // ReadRIFFSize made the loop bound equal to the file length, so the loop runs while at
        // least 8 bytes remain: in a 100-byte file, position 92 enters and position 93 stops.
        std::array<char, chunkIdLength> id{};
        stream.read(id.data(), chunkIdLength);
        CheckStreamState();
        std::uint32_t declaredSize = 0;
        ReadUInt32LE(declaredSize);
        CheckStreamState();
        // Held signed so that ReadFormatChunk can subtract what it consumed and the seek below can
        // move backwards.
        std::int64_t size = declaredSize;
        // Sizes are read as 32-bit unsigned but must fit int32; a size of 2147483648 throws.
        if (size > largestChunkSize) {
            throw std::runtime_error(incorrectChunkLengthMessage);
        }
        // Ids are compared as raw bytes; any other id falls through, and the seek below skips that
        // chunk whole.
        const bool isFormatChunk = std::memcmp(id.data(), formatId, chunkIdLength) == 0;
        if (isFormatChunk) {
            // Throws on anything but 8-bit mono PCM, before formatFound is set.
            ReadFormatChunk(size);
            formatFound = true;
        } else if (std::memcmp(id.data(), dataId, chunkIdLength) == 0) {
            // The data chunk's body is not read here; size stays whole, so the seek below skips
            // the samples.
            ReadDataChunk(size);
        }
        // Past the chunk's body (back to its end when the format chunk was short), then past
        // the pad byte of an odd-sized body.
        if (size != 0) {
            stream.seekg(size, std::ios_base::cur);
            CheckStreamState();
        }
        // Example: a declared size of 101 skips 101 body bytes and then 1 pad byte, which lands on
        // the next chunk header.
        if (declaredSize % 2 != 0) {
            stream.seekg(1, std::ios_base::cur);
            CheckStreamState();
        }
        if (isFormatChunk) {
            // Recorded after any pad byte, so it marks where whatever follows the format chunk
            // begins.
            SetEndOfFormatChunk(std::streamoff(TellPosition()));
        }
    }

    // A data chunk that comes before the format chunk is accepted; only a walk that finds no
    // format chunk at all fails.
    CheckFormatChunkFound(formatFound);
    CheckSamplesFound();
    // ResetReading puts the stream back at offset 0 and clears the reading state, so RewindToData
    // must follow it to stand at the first sample.
    ResetReading();
    RewindToData();
}

void WAVSoundInitialisationLayer::CheckChunkId(const char* expected)
{
    std::array<char, chunkIdLength> id{};
    GetStream().read(id.data(), chunkIdLength);
    CheckStreamState();
    // The array starts zeroed, so any byte not read compares as 0.
    if (std::memcmp(id.data(), expected, chunkIdLength) != 0) {
        throw std::runtime_error(notAWAVFileMessage);
    }
}

std::uint64_t WAVSoundInitialisationLayer::ReadRIFFSize()
{
    std::uint32_t riffSize = 0;
    ReadUInt32LE(riffSize);
    CheckStreamState();
    // The file length is measured by seeking to the end; the RIFF size plus the chunk header
    // length must equal it.
    SeekToEnd();
    const std::int64_t fileLength = std::streamoff(TellPosition());
    if (AddChunkHeaderLength(riffSize) != fileLength) {
        throw std::runtime_error(incorrectLengthInHeaderMessage);
    }
    // Returns to offset chunkHeaderLength so that the next read is the form type checked against
    // the WAVE id.
    SeekToPosition(Position(chunkHeaderLength));
    return riffSize;
}

void WAVSoundInitialisationLayer::ReadFormatChunk(std::int64_t& size)
{
    std::uint16_t formatTag = 0;
    ReadUInt16LE(formatTag);
    CheckStreamState();
    // Every format tag other than the PCM one is reported as compression.
    if (formatTag != pcmFormatTag) {
        throw std::runtime_error(compressedMessage);
    }

    std::uint16_t channels = 0;
    ReadUInt16LE(channels);
    CheckStreamState();
    if (channels != monoChannelCount) {
        throw std::runtime_error(notMonoMessage);
    }
    SetNumberOfChannels(monoChannelCount);

    std::uint32_t samplingRate = 0;
    ReadUInt32LE(samplingRate);
    CheckStreamState();
    // A rate that is too high is refused here with a WAV-specific message; a rate of 0 passes on
    // to SetSamplingRate, which throws its own.
    if (samplingRate > largestSamplingRate) {
        throw std::runtime_error(samplingRateTooHighMessage);
    }
    SetSamplingRate(samplingRate);

    // Skips the WAV format fields that lie between the sampling rate and the bits per sample.
    SkipBytes(formatBytesSkipped);
    CheckStreamState();

    std::uint16_t bitsPerSample = 0;
    ReadUInt16LE(bitsPerSample);
    CheckStreamState();
    if (bitsPerSample != eightBitsPerSample) {
        throw std::runtime_error(not8BitMessage);
    }
    SetBitsPerSample(eightBitsPerSample);

    // Leaves in size only the part of the chunk body still unread, for the caller's seek.
    size -= basicFormatChunkLength;
}

void WAVSoundInitialisationLayer::ReadDataChunk(std::int64_t& size)
{
    // A second data chunk anywhere in the file throws, so the stored sample positions are never
    // overwritten.
    if (IsDataChunkFound()) {
        throw std::runtime_error(moreThanOneDataChunkMessage);
    }
    SetDataChunkFound();
    SetNumberOfSamples(size);
    SetFirstSamplePosition(TellPosition());
    // Each 8-bit mono sample is one byte: a body at offset 44 holding 1000 bytes ends at 1044, the
    // position IsAtEndOfSamples tests for.
    SetPositionAfterSamples(GetFirstSamplePosition() + std::streamoff(size));
}

void WAVSoundInitialisationLayer::CheckFormatChunkFound(bool found)
{
    if (!found) {
        throw std::runtime_error(noFormatChunkMessage);
    }
}

void WAVSoundInitialisationLayer::CheckSamplesFound() const
{
    // After a reset by Close, both an empty data chunk and no data chunk at all leave this count
    // at 0.
    if (GetNumberOfSamples() == 0) {
        throw std::runtime_error(noSamplesMessage);
    }
}

} // namespace SoundDevicesConcrete_ns
