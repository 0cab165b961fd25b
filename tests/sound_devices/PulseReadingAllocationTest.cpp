// Reading pulses must not allocate per pulse. This executable replaces the C allocator (which
// operator new and zlib use as well) with one that counts the allocations while counting is on.
#include "frame/ZStream.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/TAPSound.h"
#include "support/CountedAllocations.h"
#include "support/PulseFileBuilders.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

using SoundDevices_ns::PulsesInputInterface;
using namespace TestSupport_ns;

struct Counts {
    std::size_t opening = 0;
    std::size_t reading = 0;
    std::int32_t pulses = 0;
};

std::size_t CountAllocations(const std::function<void()>& action)
{
    TestSupport_ns::StartCountingAllocations();
    action();
    return TestSupport_ns::StopCountingAllocations();
}

Counts OpenAndRead(PulsesInputInterface& reader, const std::filesystem::path& path)
{
    Counts counts;
    const auto name = path.u16string();
    counts.opening = CountAllocations([&] { reader.OpenFile(name); });
    counts.reading = CountAllocations([&] {
        while (reader.ReadNextPulse() != 0) {
        }
    });
    counts.pulses = reader.GetPulsesCounted();
    reader.Close();
    return counts;
}

Pulses MixedPulses(std::size_t count)
{
    Pulses pulses;
    for (std::size_t i = 0; i < count; ++i) {
        pulses.push_back(i % 5 == 0 ? 1000 + static_cast<std::uint32_t>(i) : 1 + static_cast<std::uint32_t>(i % 200));
    }
    return pulses;
}

Pulses TAPPulses(std::size_t pairs)
{
    Pulses pulses;
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto step = static_cast<std::uint32_t>(i);
        const auto length = i % 3 == 0 ? 5000 + step : 4 * (1 + step % 200);
        pulses.insert(pulses.end(), {length, length});
    }
    return pulses;
}

TEST(PulseReadingAllocations, DoNotGrowWithThePulses)
{
    TemporaryDirectory directory;
    struct Case {
        const char* name;
        std::function<Bytes(std::size_t)> file;
        std::function<std::unique_ptr<PulsesInputInterface>()> reader;
    };
    const auto csw = [] {
        auto reader = std::make_unique<SoundDevicesConcrete_ns::CSWSound>();
        reader->AllowVersion101();
        return std::unique_ptr<PulsesInputInterface>(std::move(reader));
    };
    const auto tap = [] {
        return std::unique_ptr<PulsesInputInterface>(std::make_unique<SoundDevicesConcrete_ns::TAPSound>());
    };
    const Case cases[] = {
        {"CSW 1.01", [](std::size_t n) { return CSW101File(MixedPulses(n)).Build(); }, csw},
        {"CSW 2 RLE", [](std::size_t n) { return CSW2File(MixedPulses(n), cswRLE).Build(); }, csw},
        {"CSW 2 Z-RLE", [](std::size_t n) { return CSW2File(MixedPulses(n), cswZRLE).Build(); }, csw},
        {"TAP 1", [](std::size_t n) { return TAPFileOf(1, TAPPulses(n)).Build(); }, tap},
        {"TAP 2", [](std::size_t n) { return TAPFileOf(2, TAPPulses(n)).Build(); }, tap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names of the same length, so that opening them costs the same. Both files inflate to
        // more than one block, so that zlib keeps its window, which it allocates once per
        // inflate state.
        const std::size_t smallCount = 2 * StreamConvenience_ns::ZStream::blockSize;
        const auto small = directory.WriteFile("small.bin", c.file(smallCount));
        const auto large = directory.WriteFile("large.bin", c.file(10 * smallCount));
        auto reader = c.reader();
        const Counts few = OpenAndRead(*reader, small);
        const Counts many = OpenAndRead(*reader, large);
        EXPECT_LT(few.pulses, many.pulses);
        EXPECT_EQ(few.reading, many.reading);
        EXPECT_EQ(few.opening, many.opening);
        EXPECT_EQ(many.reading, 0u);
    }
}

} // namespace
