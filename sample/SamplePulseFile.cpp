// Writes the sample pulse file that the run script opens: a few seconds of Spectrum-format tape
// (a header block and a data block, each with its pilot tone and sync pulses), as a CSW
// version 2 file with RLE pulse data.
#include "frame/TypeConversion.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t samplingRate = 44100;

// Pulse lengths at 44100 Hz of the Spectrum's T-state timings at 3.5 MHz.
constexpr std::uint32_t pilotPulse = 27;   // 2168 T-states
constexpr std::uint32_t firstSyncPulse = 8; // 667 T-states
constexpr std::uint32_t secondSyncPulse = 9; // 735 T-states
constexpr std::uint32_t zeroBitPulse = 11;  // 855 T-states
constexpr std::uint32_t oneBitPulse = 22;   // 1710 T-states
// The pilot tone lasts 3223 × 27 = 87021 samples, about 1.97 seconds at 44100 Hz.
constexpr std::uint32_t pilotPulses = 3223;
// At 44100 samples the pause exceeds 255, so CSWFile writes it in the long five-byte form.
constexpr std::uint32_t pausePulse = samplingRate; // one second of silence

using Bytes = std::vector<std::uint8_t>;

// The block is taken by value, so the checksum is appended to a copy. Each block becomes the pilot
// tone, two sync pulses, two equal pulses per bit and one pause pulse.
void AppendBlock(std::vector<std::uint32_t>& pulses, Bytes block)
{
    std::uint8_t checksum = 0;
    for (const auto byte : block) {
        // The checksum XORs every byte, the leading flag byte included.
        checksum ^= byte;
    }
    block.push_back(checksum);
    pulses.insert(pulses.end(), pilotPulses, pilotPulse);
    pulses.push_back(firstSyncPulse);
    pulses.push_back(secondSyncPulse);
    for (const auto byte : block) {
        // Bits go most significant first, so byte 0x80 gives two 22-sample pulses followed by
        // fourteen 11-sample pulses.
        for (int bit = 7; bit >= 0; --bit) {
            const std::uint32_t pulse = ((byte >> bit) & 1) != 0 ? oneBitPulse : zeroBitPulse;
            pulses.push_back(pulse);
            pulses.push_back(pulse);
        }
    }
    pulses.push_back(pausePulse);
}

Bytes HeaderBlock(const std::string& name, std::uint16_t length)
{
    Bytes block{0x00, 0x03};
    std::string paddedName = name;
    // The name is padded with spaces or cut to ten characters; "VelMarra" gains two spaces.
    paddedName.resize(10, ' ');
    block.insert(block.end(), paddedName.begin(), paddedName.end());
    // Three little-endian 16-bit words follow, the first being the data length. The header is then
    // 18 bytes long, or 19 with its checksum.
    const std::uint16_t words[] = {length, 32768, 32768};
    for (const auto word : words) {
        std::uint8_t bytes[2];
        TypeConversion_ns::SplitUInt16LE(word, bytes);
        block.insert(block.end(), bytes, bytes + 2);
    }
    return block;
}

void AppendUInt32(Bytes& bytes, std::uint32_t value)
{
    std::uint8_t split[4];
    TypeConversion_ns::SplitUInt32LE(value, split);
    bytes.insert(bytes.end(), split, split + 4);
}

Bytes CSWFile(const std::vector<std::uint32_t>& pulses)
{
    // The signature is 22 letters and spaces plus the 0x1A byte, 23 bytes in all.
    const std::string signature = "Compressed Square Wave\x1A";
    const std::string application = "Vel Marra sample";
    Bytes bytes(signature.begin(), signature.end());
    bytes.push_back(2);
    bytes.push_back(0);
    AppendUInt32(bytes, samplingRate);
    AppendUInt32(bytes, static_cast<std::uint32_t>(pulses.size()));
    bytes.push_back(1); // RLE
    bytes.push_back(0); // flags
    bytes.push_back(0); // no header extension
    bytes.insert(bytes.end(), application.begin(), application.end());
    for (const auto pulse : pulses) {
        // Lengths up to 255 take one byte. Longer ones are written as a zero byte followed by the
        // 32-bit little-endian length.
        if (pulse <= 255) {
            bytes.push_back(static_cast<std::uint8_t>(pulse));
        } else {
            bytes.push_back(0);
            AppendUInt32(bytes, pulse);
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exits with 2 for wrong arguments, 1 when the stream is in a failed state after writing, and
    // 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.csw\n", argv[0]);
        return 2;
    }
    const std::string data = "Vel Marra sample";
    std::vector<std::uint32_t> pulses;
    // The header's length word counts the 16 bytes of data text, without the data block's flag
    // byte or checksum.
    AppendBlock(pulses, HeaderBlock("VelMarra", static_cast<std::uint16_t>(data.size())));
    Bytes dataBlock{0xFF};
    dataBlock.insert(dataBlock.end(), data.begin(), data.end());
    AppendBlock(pulses, dataBlock);

    const Bytes file = CSWFile(pulses);
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return output ? 0 : 1;
}
