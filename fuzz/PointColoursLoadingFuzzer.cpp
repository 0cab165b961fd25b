// Loads the bytes as the point-colours file of a small opened pulse file.
#include "FuzzWorkspace.h"

#include "fake_program/FakeProgram.h"
#include "velmarra/exports.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t pulseCount = 64;

// A CSW version 1 file of 64 one-byte pulses, "points.csw", opened once.
void OpenThePulseFile()
{
    std::vector<std::uint8_t> file;
    const char signature[] = "Compressed Square Wave\x1a";
    file.insert(file.end(), signature, signature + std::strlen(signature));
    const std::uint8_t header[] = {1, 1, 0x44, 0xAC, 1, 0, 0, 0, 0};
    file.insert(file.end(), std::begin(header), std::end(header));
    for (std::uint8_t pulse = 0; pulse < pulseCount; ++pulse) {
        file.push_back(static_cast<std::uint8_t>(10 + pulse));
    }
    const auto path = Fuzz_ns::WriteInput("points.csw", file.data(), file.size());
    if (*FileInformationProxy::ProcessFileOpening(path.u16string().c_str()) != '\0' ||
        FakeProgram_ns::Program().barColours.size() != pulseCount) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = (OpenThePulseFile(), true);
    (void)opened;
    auto& program = FakeProgram_ns::Program();
    program.calls.clear();
    program.colourSequences.clear();
    program.rangeColourings.clear();
    Fuzz_ns::WriteInput("points.col", data, size);
    const char* result = PulsesInformation_ns::PulseColourSettingProxy::LoadPointColours();
    // The fake program refuses a colour past its last bar: the library must never send one.
    if (std::strstr(result, "range_check") != nullptr) {
        std::abort();
    }
    return 0;
}
