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
    Write(folder, "csw_opening", "v1", CSW101File(somePulses).Build());
    Write(folder, "csw_opening", "v2", CSW2File(somePulses).Build());
    CSWFile signed2 = CSW2File(somePulses);
    signed2.flags = cswFirstPulseHigh | cswCreatorSignatureFlag;
    signed2.minorVersion = 1;
    signed2.encodingApplication = "seed";
    signed2.headerExtension = CreatorSignatureExtension("seed maker");
    Write(folder, "csw_opening", "v2_extension", signed2.Build());
    Write(folder, "csw_opening", "v2_zrle", CSW2File(somePulses, cswZRLE).Build());

    // The Z-RLE target compresses everything after the header itself.
    CSWFile zrle = CSW2File(somePulses, cswZRLE);
    zrle.pulseData = RLEData(somePulses);
    Write(folder, "zrle_csw_opening", "plain", zrle.Build());
    zrle.headerExtension = CreatorSignatureExtension("seed maker");
    Write(folder, "zrle_csw_opening", "extension", zrle.Build());
}

void WriteTAPSeeds(const fs::path& folder)
{
    Write(folder, "tap_opening", "v0", TAPFileOf(0, {16, 16, 3000, 3000, 1020, 1020}).Build());
    Write(folder, "tap_opening", "v1", TAPFileOf(1, {16, 16, 5000, 5001, 1020, 1020}).Build());
    Write(folder, "tap_opening", "v2", TAPFileOf(2, {8, 2040, 16, 7, 7}).Build());
    Write(folder, "tap_opening", "c16", TAPFileOf(2, {8, 16, 24}, tapC16Signature).Build());
}

void WriteWAVSeeds(const fs::path& folder)
{
    using namespace WavTestSupport_ns;
    Write(folder, "wav_reader", "plain", PlainWav(NonZeroSamples(40)));
    Write(folder, "wav_reader", "chunks",
          Riff(Concat({OtherChunk("LIST", 5), FormatChunk(Format().Extension({0, 0})), OtherChunk("fact", 4),
                       DataChunk(NonZeroSamples(33)), OtherChunk("cue ", 6)})));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    WriteCSWSeeds(folder);
    WriteTAPSeeds(folder);
    WriteWAVSeeds(folder);
    return 0;
}
