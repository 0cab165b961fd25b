#include "sound_devices/TapFileInitialisationLayer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* alreadyOpenMessage = "A TAP file is already open";
constexpr const char* invalidFileMessage = "Doesn't appear to be a valid TAP file";
constexpr const char* dataLengthWrongMessage = "TAP file header data length wrong";
constexpr const char* unsupportedVersionMessage = "Not a supported version of TAP file format";

constexpr std::size_t signatureLength = 12;
constexpr char commodore64Signature[] = "C64-TAPE-RAW";
constexpr char commodore16Signature[] = "C16-TAPE-RAW";
constexpr std::int64_t headerLength = 20;
constexpr std::uint8_t highestVersion = 2;
// Machine types and video standards beyond the known ones are all "Unknown".
constexpr std::uint8_t unknownValue = 3;
} // namespace

void TapFileInitialisationLayer::Open(const std::u16string& fileName)
{
    OpenInputFile(fileName, alreadyOpenMessage);
    ReadHeader();
}

std::int32_t TapFileInitialisationLayer::GetClockRate() const
{
    return TapClockRates[GetMachineType()][GetVideoStandard()];
}

void TapFileInitialisationLayer::ReadHeader()
{
    CheckSignature();
    ReadVersion();
    ReadMachineType();
    ReadVideoStandard();
    SkipReservedByte();
    ReadDataLength();
    SeekToDataStart();
    CheckVersion();
    CountAllPulses();
    ResetReading();
    RewindToData();
    SetSamplingRate(static_cast<std::uint32_t>(GetClockRate()));
}

// A file that ends early leaves the missing bytes at 0, which fails the comparison.
void TapFileInitialisationLayer::CheckSignature()
{
    std::array<char, signatureLength> bytes{};
    GetStream().read(bytes.data(), bytes.size());
    CheckStreamState();
    if (std::memcmp(bytes.data(), commodore64Signature, signatureLength) != 0
        && std::memcmp(bytes.data(), commodore16Signature, signatureLength) != 0) {
        throw std::runtime_error(invalidFileMessage);
    }
}

void TapFileInitialisationLayer::ReadVersion()
{
    SetVersion(static_cast<std::int8_t>(ReadByte()));
}

void TapFileInitialisationLayer::ReadMachineType()
{
    SetMachineType(static_cast<std::int8_t>(std::min(ReadByte(), unknownValue)));
}

void TapFileInitialisationLayer::ReadVideoStandard()
{
    SetVideoStandard(static_cast<std::int8_t>(std::min(ReadByte(), unknownValue)));
}

void TapFileInitialisationLayer::SkipReservedByte()
{
    SkipBytes(1);
    CheckStreamState();
}

// A header cut short has failed the stream, so the seek to the end throws "File reading error".
void TapFileInitialisationLayer::ReadDataLength()
{
    std::uint32_t length = 0;
    ReadUInt32LE(length);
    CheckStreamState();
    SetDataLength(length);
    SeekToEnd();
    const std::int64_t fileLength = TellPosition();
    if (fileLength != GetDataLength() + headerLength) {
        throw std::runtime_error(dataLengthWrongMessage);
    }
}

void TapFileInitialisationLayer::SeekToDataStart()
{
    SeekToPosition(headerLength);
    SetFirstPulsePosition(TellPosition());
}

// Only versions 0 to 2 have a rule for their pulse data.
void TapFileInitialisationLayer::CheckVersion() const
{
    if (static_cast<std::uint8_t>(GetVersion()) > highestVersion) {
        throw std::runtime_error(unsupportedVersionMessage);
    }
}

void TapFileInitialisationLayer::CountAllPulses()
{
    while (ReadNextPulse() != 0) {
    }
    SetNumberOfSamples(GetSamplesRead());
    SetNumberOfPulses(static_cast<std::uint32_t>(GetPulsesCounted()));
}

// At the end of the file a byte reads as 0xFF, and the end flag is set.
std::uint8_t TapFileInitialisationLayer::ReadByte()
{
    const auto byte = static_cast<std::uint8_t>(GetStream().get());
    CheckStreamState();
    return byte;
}

} // namespace SoundDevicesConcrete_ns
