// The header facts of a CSW file: version, compression, flags, encoding application and the
// header extension's creator signature.
#pragma once

#include "sound_devices/PulsesInputInterface.h"

#include <array>
#include <cstdint>
#include <string>

namespace SoundDevicesConcrete_ns {

inline constexpr const char* invalidHeaderExtensionMessage = "Doesn't appear to have a valid header extention";

class CSWSoundFileInformationLayer : public SoundDevices_ns::PulsesInputInterface {
public:
    static constexpr std::size_t encodingApplicationLength = 16;
    static constexpr std::int32_t compressionRLE = 1;
    static constexpr std::int32_t compressionZRLE = 2;
    // Flags bit of a version 2 header that announces the creator signature entry.
    static constexpr std::uint8_t creatorSignatureFlagBit = 0x04;
    // Header extension entry types: phase-shift information and the creator signature.
    static constexpr std::uint8_t phaseShiftEntry = 1;
    static constexpr std::uint8_t creatorSignatureEntry = 2;

    void ResetFileInformation() override;

    // Lets the reader accept version 1.01 files as well as version 2; nothing clears it.
    void AllowVersion101() { allowVersion101 = true; }
    bool IsVersion101Allowed() const { return allowVersion101; }

    std::uint8_t GetMajorVersion() const { return majorVersion; }
    void SetMajorVersion(std::uint8_t version) { majorVersion = version; }
    std::uint8_t GetMinorVersion() const { return minorVersion; }
    void SetMinorVersion(std::uint8_t version) { minorVersion = version; }

    // 1 (RLE) or 2 (Z-RLE) once a file is open.
    std::int32_t GetCompressionType() const { return compressionType; }
    // Throws "Not a supported compression type" unless the byte names RLE, or Z-RLE in a file
    // that is not version 1.
    void SetCompressionType(std::uint8_t type);
    bool IsRLE() const { return compressionType == compressionRLE; }
    bool IsZRLE() const { return compressionType == compressionZRLE; }

    // Bit 0 is the first pulse's polarity; version 1 files must have bits 1 to 7 clear, and in
    // later versions bit 2 announces a creator signature.
    void SetFlags(std::uint8_t flags);

    std::uint8_t GetHeaderExtensionLength() const { return headerExtensionLength; }
    void SetHeaderExtensionLength(std::uint8_t length) { headerExtensionLength = length; }

    // The 16 bytes of the encoding-application field followed by a 0 byte; all 0 when the file
    // has no such field.
    const std::uint8_t* GetEncodingApplication() const { return encodingApplication.data(); }
    // Stores the 16 bytes at bytes, then a 0.
    void SetEncodingApplication(const std::uint8_t* bytes);

    // The creator signature ended by a 0 byte; empty when the file carries none.
    const char* GetCreatorSignature() const { return creatorSignature.c_str(); }
    void SetCreatorSignature(const char* bytes, std::size_t count) { creatorSignature.assign(bytes, count); }

    bool HasCreatorSignatureFlag() const { return creatorSignatureFlag; }
    bool IsCreatorSignatureRead() const { return creatorSignatureRead; }
    void SetCreatorSignatureRead() { creatorSignatureRead = true; }
    bool HasExtensionEntryType1() const { return extensionEntryType1; }
    void SetExtensionEntryType1() { extensionEntryType1 = true; }

    void ClearHeaderFacts();

protected:
    CSWSoundFileInformationLayer();
    ~CSWSoundFileInformationLayer() override = default;

private:
    bool allowVersion101 = false;
    std::array<std::uint8_t, encodingApplicationLength + 1> encodingApplication{};
    std::string creatorSignature;
    std::uint8_t majorVersion = 0;
    std::uint8_t minorVersion = 0;
    std::int32_t compressionType = 0;
    std::uint8_t headerExtensionLength = 0;
    bool creatorSignatureFlag = false;
    bool creatorSignatureRead = false;
    bool extensionEntryType1 = false;
};

} // namespace SoundDevicesConcrete_ns
