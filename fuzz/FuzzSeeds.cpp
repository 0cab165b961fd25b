// Writes the small seed corpora of the fuzz targets, made with the tests' file builders:
// FuzzSeeds <folder> makes <folder>/<target>/<seed> for every target.
#include "sound_devices/WavTestSupport.h"
#include "support/PulseFileBuilders.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport_ns;
namespace fs = std::filesystem;

// Makes the target's folder first and overwrites any seed of the same name, so the tool can be run
// again on the same folder.
void Write(const fs::path& folder, const std::string& target, const std::string& seed, const Bytes& bytes)
{
    fs::create_directories(folder / target);
    std::ofstream file(folder / target / seed, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Short and long pulses, one past the one-byte RLE form, at the start and in the middle.
const Pulses somePulses = {300, 12, 12, 25, 25, 25, 25, 1, 255, 256, 70000, 12, 12, 40, 40};

void WriteCSWSeeds(const fs::path& folder)
{
    // Each csw_opening seed holds the same fifteen pulses, in the containers that CSW101File and
    // CSW2File build.
    Write(folder, "csw_opening", "v1", CSW101File(somePulses).Build());
    Write(folder, "csw_opening", "v2", CSW2File(somePulses).Build());
    CSWFile signed2 = CSW2File(somePulses);
    // This seed sets the creator-signature flag and minor version 1 and carries a signature
    // extension; it is reused below as the rewrite target's extension seed.
    signed2.flags = cswFirstPulseHigh | cswCreatorSignatureFlag;
    signed2.minorVersion = 1;
    signed2.encodingApplication = "seed";
    signed2.headerExtension = CreatorSignatureExtension("seed maker");
    Write(folder, "csw_opening", "v2_extension", signed2.Build());
    Write(folder, "csw_opening", "v2_zrle", CSW2File(somePulses, cswZRLE).Build());

    // Encoder outputs: counts that match and counts that are off, with and without an extension.
    Write(folder, "csw_header_rewrite", "rle", CSW2File(somePulses).Build());
    CSWFile offByThree = CSW2File(somePulses, cswZRLE);
    // It declares 12 pulses while the data hold 15.
    offByThree.declaredPulses = static_cast<std::uint32_t>(somePulses.size() - 3);
    Write(folder, "csw_header_rewrite", "zrle_off_by_three", offByThree.Build());
    Write(folder, "csw_header_rewrite", "extension", signed2.Build());

    // The Z-RLE target compresses everything after the header itself.
    CSWFile zrle = CSW2File(somePulses, cswZRLE);
    // The pulse data are set to the RLE bytes of the same pulses; the second seed is the same file
    // with a signature extension added.
    zrle.pulseData = RLEData(somePulses);
    Write(folder, "zrle_csw_opening", "plain", zrle.Build());
    zrle.headerExtension = CreatorSignatureExtension("seed maker");
    Write(folder, "zrle_csw_opening", "extension", zrle.Build());
}

void WriteTAPSeeds(const fs::path& folder)
{
    // There is one seed for each of versions 0, 1 and 2, and one version 2 seed with
    // tapC16Signature.
    Write(folder, "tap_opening", "v0", TAPFileOf(0, {16, 16, 3000, 3000, 1020, 1020}).Build());
    Write(folder, "tap_opening", "v1", TAPFileOf(1, {16, 16, 5000, 5001, 1020, 1020}).Build());
    Write(folder, "tap_opening", "v2", TAPFileOf(2, {8, 2040, 16, 7, 7}).Build());
    Write(folder, "tap_opening", "c16", TAPFileOf(2, {8, 16, 24}, tapC16Signature).Build());
}

void WriteWAVSeeds(const fs::path& folder)
{
    using namespace WavTestSupport_ns;
    Write(folder, "wav_reader", "plain", PlainWav(NonZeroSamples(40)));
    // The format chunk, with an extension, and the data chunk sit among LIST, fact and cue chunks
    // of 5, 4 and 6 bytes, placed before, between and after them.
    Write(folder, "wav_reader", "chunks",
          Riff(Concat({OtherChunk("LIST", 5), FormatChunk(Format().Extension({0, 0})), OtherChunk("fact", 4),
                       DataChunk(NonZeroSamples(33)), OtherChunk("cue ", 6)})));
}

void WriteTZXSeeds(const fs::path& folder)
{
    Bytes header;
    // The signature and end-of-text byte come first, then major version 1 and minor version 20;
    // the header seed has no blocks.
    AppendText(header, "ZXTape!");
    header.push_back(0x1A);
    header.push_back(1);
    header.push_back(20);
    Write(folder, "tzx_opening", "header", header);

    // Each block id is followed by its fields; the length fields 3 and 2 of the two data blocks
    // match the bytes inserted after them.
    Bytes blocks = header;
    blocks.push_back(0x12); // pure tone
    AppendUInt16LE(blocks, 2168);
    AppendUInt16LE(blocks, 3223);
    blocks.push_back(0x13); // pulse sequence
    blocks.push_back(2);
    AppendUInt16LE(blocks, 667);
    AppendUInt16LE(blocks, 735);
    blocks.push_back(0x14); // pure data
    AppendUInt16LE(blocks, 855);
    AppendUInt16LE(blocks, 1710);
    blocks.push_back(8);
    AppendUInt16LE(blocks, 1000);
    AppendUInt24LE(blocks, 3);
    blocks.insert(blocks.end(), {0xFF, 0x12, 0xED});
    blocks.push_back(0x11); // turbo data
    for (const std::uint16_t value : {2168, 667, 735, 855, 1710, 3223}) {
        AppendUInt16LE(blocks, value);
    }
    blocks.push_back(6);
    AppendUInt16LE(blocks, 0);
    AppendUInt24LE(blocks, 2);
    blocks.insert(blocks.end(), {0x00, 0x80});
    blocks.push_back(0x20); // pause
    AppendUInt16LE(blocks, 0);
    blocks.push_back(0x2A); // stop if 48K
    AppendUInt32LE(blocks, 0);
    blocks.push_back(0x2B); // signal level
    AppendUInt32LE(blocks, 1);
    blocks.push_back(1);
    blocks.push_back(0x30); // text description
    // The text length is 4, one for each letter of "seed".
    blocks.push_back(4);
    AppendText(blocks, "seed");
    Write(folder, "tzx_opening", "blocks", blocks);
}

Bytes Gzipped(const Bytes& data)
{
    z_stream stream{};
    // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of a zlib one.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The output is trimmed to total_out, the bytes that deflate wrote.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The colours of the 64 points of the loading target's pulse file: a count, then a colour each.
void WritePointColourSeeds(const fs::path& folder)
{
    Bytes colours;
    // Points 0 to 19 take one value; from point 20 on, even points take one value and odd points
    // another, so points 20 and 21 differ.
    AppendUInt32LE(colours, 64);
    for (std::uint32_t point = 0; point < 64; ++point) {
        AppendUInt32LE(colours, point < 20 ? 0x00FFFF : (point % 2 == 0 ? 0x0000FF : 0xFF0000));
    }
    Write(folder, "point_colours_loading", "plain", colours);
    // The same bytes go out plain and gzipped, so the loading target sees both forms.
    Write(folder, "point_colours_loading", "gzip", Gzipped(colours));
}

} // namespace

int main(int argc, char** argv)
{
    // The tool takes exactly one argument, the seed folder; otherwise it prints usage and returns
    // status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // Every group writes under the same folder, each target in its own subfolder.
    WriteCSWSeeds(folder);
    WriteTAPSeeds(folder);
    WriteWAVSeeds(folder);
    WriteTZXSeeds(folder);
    WritePointColourSeeds(folder);
    return 0;
}
