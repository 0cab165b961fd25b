#include "sound_devices/CSWSoundInitialisationLayer.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* alreadyOpenMessage = "A CSW file is already open";
constexpr const char* invalidFileMessage = "Doesn't appear to be a valid CSW file";
constexpr const char* unsupportedVersionMessage = "Not a supported version of CSW file format";

constexpr char signature[] = "Compressed Square Wave";
constexpr std::size_t signatureLength = sizeof signature - 1;
constexpr std::uint8_t terminator = 0x1A;
constexpr std::size_t version1ReservedBytes = 3;
constexpr std::size_t smallestHeaderExtension = 3;

constexpr bool IsPrintable(std::uint8_t byte)
{
    return byte >= 32 && byte <= 126;
}
} // namespace

void CSWSoundInitialisationLayer::Open(const std::u16string& fileName)
{
    OpenInputFile(fileName, alreadyOpenMessage);
    ReadHeader();
}

void CSWSoundInitialisationLayer::ReadHeader()
{
    CheckSignature();
    ReadVersion();
    ReadSamplingRate();
    const bool version1 = GetMajorVersion() == 1;
    const std::uint32_t declaredPulses = version1 ? 0 : ReadDeclaredPulses();
    SetCompressionType(ReadByte());
    SetFlags(ReadByte());
    if (version1) {
        SkipBytesChecked(version1ReservedBytes);
    } else {
        SetHeaderExtensionLength(ReadByte());
        ReadEncodingApplication();
        if (GetHeaderExtensionLength() != 0) {
            ReadHeaderExtension();
        }
    }
    // A header cut short has failed the stream: no pulse is counted then.
    const Position firstPulse = TellPosition();
    if (firstPulse == Position(-1)) {
        StreamConvenience_ns::ThrowFileReadingError();
    }
    SetFirstPulsePosition(firstPulse);
    if (!version1) {
        SetNumberOfPulses(declaredPulses);
    }
    if (IsZRLE()) {
        StartZRLEStream();
    }
    CountAllPulses();
    if (version1) {
        SetNumberOfPulses(static_cast<std::uint32_t>(GetPulsesCounted()));
    }
    ResetReading();
    RewindToData();
    if (GetNumberOfPulses() == 0 && IsZRLE()) {
        SetDataExhausted();
    }
}

// A file that ends early leaves the missing bytes at 0, which fails the comparison.
void CSWSoundInitialisationLayer::CheckSignature()
{
    std::array<char, signatureLength> bytes{};
    ReadBytes(bytes.data(), bytes.size());
    if (std::memcmp(bytes.data(), signature, signatureLength) != 0 || ReadByte() != terminator) {
        throw std::runtime_error(invalidFileMessage);
    }
}

void CSWSoundInitialisationLayer::ReadVersion()
{
    auto& stream = GetStream();
    const auto major = static_cast<std::uint8_t>(stream.get());
    const auto minor = static_cast<std::uint8_t>(stream.get());
    CheckStreamState();
    SetMajorVersion(major);
    SetMinorVersion(minor);
    const bool accepted = (major == 1 && minor == 1 && IsVersion101Allowed()) || major == 2;
    if (!accepted) {
        throw std::runtime_error(unsupportedVersionMessage);
    }
}

void CSWSoundInitialisationLayer::ReadSamplingRate()
{
    if (GetMajorVersion() == 1) {
        std::uint16_t rate = 0;
        ReadUInt16LE(rate);
        CheckStreamState();
        SetSamplingRate(rate);
    } else {
        std::uint32_t rate = 0;
        ReadUInt32LE(rate);
        CheckStreamState();
        SetSamplingRate(rate);
    }
}

std::uint32_t CSWSoundInitialisationLayer::ReadDeclaredPulses()
{
    std::uint32_t count = 0;
    ReadUInt32LE(count);
    CheckStreamState();
    return count;
}

// A run of printable characters followed only by 0 bytes.
void CSWSoundInitialisationLayer::ReadEncodingApplication()
{
    std::array<std::uint8_t, encodingApplicationLength> bytes{};
    ReadBytes(bytes.data(), bytes.size());
    std::size_t index = 0;
    while (index < bytes.size() && IsPrintable(bytes[index])) {
        ++index;
    }
    for (; index < bytes.size(); ++index) {
        if (bytes[index] != 0) {
            throw std::runtime_error(invalidHeaderExtensionMessage);
        }
    }
    SetEncodingApplication(bytes.data());
}

// The entries must fill the bytes after the count byte exactly; they are checked against that
// only after the last one. A count of 0 still reads one entry.
void CSWSoundInitialisationLayer::ReadHeaderExtension()
{
    if (GetHeaderExtensionLength() < smallestHeaderExtension) {
        throw std::runtime_error(invalidHeaderExtensionMessage);
    }
    auto& stream = GetStream();
    const auto count = static_cast<std::uint8_t>(stream.get());
    std::int64_t remaining = GetHeaderExtensionLength() - 1;
    std::uint8_t entries = 0;
    do {
        const auto type = static_cast<std::uint8_t>(stream.get());
        const auto length = static_cast<std::uint8_t>(stream.get());
        CheckStreamState();
        remaining -= length + 2;
        if (type == creatorSignatureEntry) {
            ReadCreatorSignature(length);
        } else {
            SkipBytesChecked(length);
            if (type == phaseShiftEntry) {
                SetExtensionEntryType1();
            }
        }
        ++entries;
    } while (entries < count);
    if (remaining != 0) {
        throw std::runtime_error(invalidHeaderExtensionMessage);
    }
}

// Allowed once, and only when the flags announce it; every byte printable.
void CSWSoundInitialisationLayer::ReadCreatorSignature(std::uint8_t length)
{
    if (IsCreatorSignatureRead() || !HasCreatorSignatureFlag()) {
        throw std::runtime_error(invalidHeaderExtensionMessage);
    }
    SetCreatorSignatureRead();
    std::array<char, 255> bytes{};
    ReadBytes(bytes.data(), length);
    for (std::size_t index = 0; index < length; ++index) {
        if (!IsPrintable(static_cast<std::uint8_t>(bytes[index]))) {
            throw std::runtime_error(invalidHeaderExtensionMessage);
        }
    }
    SetCreatorSignature(bytes.data(), length);
}

// The inflated bytes are kept while the pulses are counted, up to the longest the declared
// pulses can take, and every later start hands them out again instead of inflating.
void CSWSoundInitialisationLayer::StartZRLEStream()
{
    auto& zStream = GetZStream();
    bool exhausted = false;
    if (zStream.CanReplay()) {
        exhausted = zStream.Replay();
    } else {
        zStream.Initialise(longestPulseBytes * static_cast<std::size_t>(GetNumberOfPulses()));
        exhausted = zStream.Inflate(*this);
    }
    if (exhausted) {
        SetDataExhausted();
        CheckNumberOfPulses();
    }
}

// Runs of one-byte Z-RLE pulses are counted a block at a time; the rest one pulse at a time.
// The inflated bytes kept for Z-RLE data end where the last pulse does: the declared pulses
// take no more than the bytes kept, and whatever follows them is not read again. Once more
// pulses are counted than declared the file is refused at the end, and nothing more is kept.
void CSWSoundInitialisationLayer::CountAllPulses()
{
    auto& zStream = GetZStream();
    const std::int64_t declaredPulses = GetNumberOfPulses();
    std::uint64_t pulsesEnd = 0;
    do {
        if (IsZRLE()) {
            TakeOneBytePulses(false);
            pulsesEnd = zStream.Position();
            if (GetPulsesCounted() > declaredPulses) {
                zStream.StopKeeping();
            }
        }
    } while (ReadNextPulse() != 0);
    // The pass may also end at an end flag set before any pulse was read.
    if (GetMajorVersion() != 1) {
        CheckNumberOfPulses();
    }
    SetNumberOfSamples(GetSamplesRead());
    if (IsZRLE()) {
        zStream.KeepForReplay(pulsesEnd);
    }
}

// At the end of the file a byte reads as 0xFF, and the end flag is set.
std::uint8_t CSWSoundInitialisationLayer::ReadByte()
{
    const auto byte = static_cast<std::uint8_t>(GetStream().get());
    CheckStreamState();
    return byte;
}

// Bytes past the end of the file are left as they were.
void CSWSoundInitialisationLayer::ReadBytes(void* buffer, std::size_t count)
{
    GetStream().read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    CheckStreamState();
}

void CSWSoundInitialisationLayer::SkipBytesChecked(std::size_t count)
{
    SkipBytes(static_cast<std::streamsize>(count));
    CheckStreamState();
}

} // namespace SoundDevicesConcrete_ns
