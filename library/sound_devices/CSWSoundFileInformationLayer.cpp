/*
 * Keeps the header facts of a CSW file as the reader sets them, field by field. The compression
 * and flags setters check the major version, so it must be set first. ClearHeaderFacts returns
 * every fact to its empty state. Both the constructor and ResetFileInformation run it, the latter
 * after the base reset. allowVersion101 is left alone, so permission to read version 1.01 files
 * outlasts resets.
 */
#include "sound_devices/CSWSoundFileInformationLayer.h"

#include <algorithm>
#include <stdexcept>

namespace SoundDevicesConcrete_ns {

namespace {
constexpr const char* unsupportedCompressionMessage = "Not a supported compression type";
constexpr const char* flagBitsNotClearMessage = "Flags bits 1 to 7 are not 0";

// Bit 0 of the flags gives the polarity of the first pulse.
constexpr std::uint8_t polarityFlag = 0x01;
} // namespace

CSWSoundFileInformationLayer::CSWSoundFileInformationLayer()
{
    ClearHeaderFacts();
}

void CSWSoundFileInformationLayer::ResetFileInformation()
{
    PulsesInputInterface::ResetFileInformation();
    ClearHeaderFacts();
}

// A byte naming no known compression leaves the type as the reset left it, 0.
void CSWSoundFileInformationLayer::SetCompressionType(std::uint8_t type)
{
    if (type == compressionRLE || type == compressionZRLE) {
        compressionType = type;
    }
    // The stored type is what gets tested, so an unknown byte keeps the earlier type and is
    // refused. Z-RLE is refused in version 1: a type of 2 with a major version of 1 is stored,
    // then throws.
    if (!(IsRLE() || (IsZRLE() && majorVersion != 1))) {
        throw std::runtime_error(unsupportedCompressionMessage);
    }
}

void CSWSoundFileInformationLayer::SetFlags(std::uint8_t flags)
{
    if ((flags & polarityFlag) != 0) {
        SetFirstPulseHigh();
    } else {
        SetFirstPulseLow();
    }
    // The polarity has already been set when a version 1 file is refused here.
    if (majorVersion == 1) {
        if ((flags & ~polarityFlag) != 0) {
            throw std::runtime_error(flagBitsNotClearMessage);
        }
    } else {
        creatorSignatureFlag = (flags & creatorSignatureFlagBit) != 0;
    }
}

void CSWSoundFileInformationLayer::SetEncodingApplication(const std::uint8_t* bytes)
{
    std::copy_n(bytes, encodingApplicationLength, encodingApplication.begin());
    // The 17th byte stays 0, so the field reads as a terminated string even when all 16 bytes are
    // printable.
    encodingApplication.back() = 0;
}

void CSWSoundFileInformationLayer::ClearHeaderFacts()
{
    encodingApplication.fill(0);
    creatorSignature.clear();
    majorVersion = 0;
    minorVersion = 0;
    compressionType = 0;
    headerExtensionLength = 0;
    creatorSignatureFlag = false;
    creatorSignatureRead = false;
    extensionEntryType1 = false;
}

} // namespace SoundDevicesConcrete_ns
