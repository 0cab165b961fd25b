// Builders of CSW and TAP files, byte by byte, from a list of pulse lengths. Every field can be
// set, so that tests can also build files that are wrong in one chosen way.
#pragma once

#include "support/TemporaryDirectory.h"

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport_ns {

using Pulses = std::vector<std::uint32_t>;

inline void AppendUInt16LE(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendUInt24LE(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 3; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

inline void AppendUInt32LE(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

inline void AppendText(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The bytes written as pairs of hexadecimal digits.
inline Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(index, 2), nullptr, 16)));
    }
    return bytes;
}

// A CSW version 2 RLE file that declares 2000000000 pulses and ends inside its header extension:
// its one entry announces 10 bytes, and none follow.
inline const std::string cswCutInsideHeaderExtension =
    "436f6d707265737365642053717561726520576176651a020044ac00000094357701000d0000000000000000000000000000000001050a";

// Found by fuzzing: a CSW version 2 file that declares 1543503872 pulses and announces a header
// extension of 13 bytes, of which 5 follow.
inline const std::string cswFuzzedCutInsideHeaderExtension =
    "436f6d707265737365642053717561726520576176651a02666d0000005c00003901050d73654336342d544150452d5241570000013d0a2828";

// Pulses of 1 to 255 samples, one in ten a long pulse written as an escape, from a fixed seed.
inline Pulses RandomPulses(std::size_t count)
{
    Pulses pulses(count);
    std::uint32_t state = 12345;
    for (auto& pulse : pulses) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t draw = state >> 8;
        pulse = draw % 10 == 0 ? 256 + draw % 5000 : 1 + (draw >> 4) % 255;
    }
    return pulses;
}

// CSW pulse bytes: a pulse of 1 to 255 as one byte, any other as a 0 byte and its length in four
// little-endian bytes.
inline Bytes RLEData(const Pulses& pulses)
{
    Bytes bytes;
    for (const auto pulse : pulses) {
        if (pulse >= 1 && pulse <= 255) {
            bytes.push_back(static_cast<std::uint8_t>(pulse));
        } else {
            bytes.push_back(0);
            AppendUInt32LE(bytes, pulse);
        }
    }
    return bytes;
}

// One zlib stream, as zlib's compress2 makes it.
inline Bytes ZlibCompressed(const Bytes& data, int level = Z_DEFAULT_COMPRESSION)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    Bytes compressed(length);
    if (compress2(compressed.data(), &length, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    compressed.resize(length);
    return compressed;
}

struct CSWExtensionEntry {
    std::uint8_t type = 0;
    Bytes data;
};

// A CSW header extension: the count byte, then each entry's type, length and data.
inline Bytes CSWHeaderExtension(const std::vector<CSWExtensionEntry>& entries)
{
    Bytes bytes{static_cast<std::uint8_t>(entries.size())};
    for (const auto& entry : entries) {
        bytes.push_back(entry.type);
        bytes.push_back(static_cast<std::uint8_t>(entry.data.size()));
        bytes.insert(bytes.end(), entry.data.begin(), entry.data.end());
    }
    return bytes;
}

// The extension that carries a creator's signature: one entry of type 2.
inline Bytes CreatorSignatureExtension(const std::string& signature)
{
    return CSWHeaderExtension({{2, Bytes(signature.begin(), signature.end())}});
}

inline constexpr std::uint8_t cswRLE = 1;
inline constexpr std::uint8_t cswZRLE = 2;
inline constexpr std::uint8_t cswFirstPulseHigh = 0x01;
inline constexpr std::uint8_t cswCreatorSignatureFlag = 0x04;

// A CSW file. Version 1 files have a 16-bit sampling rate, three reserved bytes and no count,
// encoding application or extension; the other versions have the version 2 header.
struct CSWFile {
    std::uint8_t majorVersion = 2;
    std::uint8_t minorVersion = 0;
    std::uint32_t samplingRate = 44100;
    std::uint8_t compression = cswRLE;
    std::uint8_t flags = 0;
    Bytes reserved{0, 0, 0};
    // Written as the declared count; the number of pulses when not given.
    std::optional<std::uint32_t> declaredPulses;
    // Padded with 0 bytes, or cut, to 16 bytes.
    std::string encodingApplication;
    Bytes headerExtension;
    // Written as the extension length byte; the extension's size when not given.
    std::optional<std::uint8_t> headerExtensionLength;
    Pulses pulses;
    // RLE bytes to use in place of those of the pulses (still compressed for Z-RLE).
    std::optional<Bytes> rleData;
    // Bytes written after the header as they are, in place of the pulse data.
    std::optional<Bytes> pulseData;

    Bytes Header() const
    {
        Bytes bytes;
        AppendText(bytes, "Compressed Square Wave");
        bytes.push_back(0x1A);
        bytes.push_back(majorVersion);
        bytes.push_back(minorVersion);
        if (majorVersion == 1) {
            AppendUInt16LE(bytes, static_cast<std::uint16_t>(samplingRate));
            bytes.push_back(compression);
            bytes.push_back(flags);
            bytes.insert(bytes.end(), reserved.begin(), reserved.end());
            return bytes;
        }
        AppendUInt32LE(bytes, samplingRate);
        AppendUInt32LE(bytes, declaredPulses.value_or(static_cast<std::uint32_t>(pulses.size())));
        bytes.push_back(compression);
        bytes.push_back(flags);
        bytes.push_back(headerExtensionLength.value_or(static_cast<std::uint8_t>(headerExtension.size())));
        std::string application = encodingApplication;
        application.resize(16, '\0');
        AppendText(bytes, application);
        bytes.insert(bytes.end(), headerExtension.begin(), headerExtension.end());
        return bytes;
    }

    Bytes Data() const
    {
        if (pulseData) {
            return *pulseData;
        }
        const Bytes rle = rleData ? *rleData : RLEData(pulses);
        return compression == cswZRLE ? ZlibCompressed(rle) : rle;
    }

    Bytes Build() const
    {
        Bytes bytes = Header();
        const Bytes data = Data();
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    }
};

inline CSWFile CSW101File(const Pulses& pulses, std::uint16_t samplingRate = 44100)
{
    CSWFile file;
    file.majorVersion = 1;
    file.minorVersion = 1;
    file.samplingRate = samplingRate;
    file.pulses = pulses;
    return file;
}

inline CSWFile CSW2File(const Pulses& pulses, std::uint8_t compression = cswRLE, std::uint32_t samplingRate = 44100)
{
    CSWFile file;
    file.compression = compression;
    file.samplingRate = samplingRate;
    file.pulses = pulses;
    return file;
}

// TAP data bytes that decode to the pulses under the version's rules. Version 0 takes equal
// pairs of 4 x (1 to 255) or 3000; version 1 equal pairs of 4 x (1 to 255), and any pair
// (n, n) or (n, n + 1) with a sum from 2 to 16777215 as a zero byte and a 24-bit sum; version 2
// single pulses of 8 x (1 to 255) as one byte, otherwise pairs as in version 1. Throws
// std::invalid_argument for pulses the version cannot express.
inline Bytes TAPData(std::uint8_t version, const Pulses& pulses)
{
    Bytes bytes;
    const auto fail = [](const char* why) { throw std::invalid_argument(why); };
    for (std::size_t index = 0; index < pulses.size();) {
        const auto first = pulses[index];
        if (version == 2 && first % 8 == 0 && first >= 8 && first <= 8 * 255) {
            bytes.push_back(static_cast<std::uint8_t>(first / 8));
            ++index;
            continue;
        }
        if (index + 1 == pulses.size()) {
            fail("a TAP pulse without its pair");
        }
        const auto second = pulses[index + 1];
        index += 2;
        const bool shortPair = first == second && first % 4 == 0 && first >= 4 && first <= 4 * 255;
        if (version == 0) {
            if (first != second || !(shortPair || first == 3000)) {
                fail("version 0 cannot express this pair");
            }
            bytes.push_back(first == 3000 ? 0 : static_cast<std::uint8_t>(first / 4));
        } else if (version == 1 && shortPair) {
            bytes.push_back(static_cast<std::uint8_t>(first / 4));
        } else {
            const std::uint64_t sum = std::uint64_t{first} + second;
            if ((second != first && second != first + 1) || sum < 2 || sum > 0xFFFFFF) {
                fail("no 24-bit value gives this pair");
            }
            bytes.push_back(0);
            AppendUInt24LE(bytes, static_cast<std::uint32_t>(sum));
        }
    }
    return bytes;
}

inline constexpr const char* tapC64Signature = "C64-TAPE-RAW";
inline constexpr const char* tapC16Signature = "C16-TAPE-RAW";

// A TAP file: the 20-byte header, then the data.
struct TAPFile {
    std::string signature = tapC64Signature;
    std::uint8_t version = 1;
    std::uint8_t machine = 0;
    std::uint8_t video = 0;
    std::uint8_t reserved = 0;
    Pulses pulses;
    // Data bytes as they are, in place of those of the pulses.
    std::optional<Bytes> data;
    // Written as the data length; the data's size when not given.
    std::optional<std::uint32_t> dataLength;

    Bytes Build() const
    {
        const Bytes pulseBytes = data ? *data : TAPData(version, pulses);
        Bytes bytes;
        AppendText(bytes, signature);
        bytes.push_back(version);
        bytes.push_back(machine);
        bytes.push_back(video);
        bytes.push_back(reserved);
        AppendUInt32LE(bytes, dataLength.value_or(static_cast<std::uint32_t>(pulseBytes.size())));
        bytes.insert(bytes.end(), pulseBytes.begin(), pulseBytes.end());
        return bytes;
    }
};

inline TAPFile TAPFileOf(std::uint8_t version, const Pulses& pulses, const std::string& signature = tapC64Signature)
{
    TAPFile file;
    file.signature = signature;
    file.version = version;
    file.pulses = pulses;
    return file;
}

} // namespace TestSupport_ns
