// Reading pulses must not allocate per pulse. This executable replaces the C allocator (which
// operator new and zlib use as well) with one that counts the allocations while counting is on.
#include "frame/ZStream.h"
#include "sound_devices/CSWSound.h"
#include "sound_devices/TAPSound.h"
#include "ReaderChecks.h"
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
        // Allocations that ten times the pulses may add to the opening.
        std::size_t openingGrowth = 0;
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
        // The inflated bytes are kept in a buffer that doubles as it fills.
        {"CSW 2 Z-RLE", [](std::size_t n) { return CSW2File(MixedPulses(n), cswZRLE).Build(); }, csw, 4},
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
        EXPECT_LE(few.opening, many.opening);
        EXPECT_LE(many.opening, few.opening + c.openingGrowth);
        EXPECT_EQ(many.reading, 0u);
    }
}

// The inflated bytes of a Z-RLE file are kept only as far as the data go, whatever the count its
// header declares; data that inflate past five bytes a declared pulse are not kept beyond that,
// and none are kept once more pulses are counted than declared.
TEST(PulseReadingAllocations, InflatedBytesAreHeldAsFarAsTheDataGoAndTheDeclaredPulsesAllow)
{
    TemporaryDirectory directory;
    constexpr std::size_t oneMegabyte = 1 << 20;
    struct Case {
        const char* name;
        std::uint32_t declared;
        Pulses pulses;
        std::string message;
        std::size_t mostHeld = oneMegabyte;
        std::size_t leastHeld = 0;
    };
    const Case cases[] = {
        {"two billion declared, three in the file", 2000000000, {300, 5, 70000}, "Incorrect number of pulses by -1999999997"},
        {"ten declared, four million one-byte pulses", 10, Pulses(4000000, 7), "Incorrect number of pulses by 3999990"},
        // The bytes of a million pulses, and the block they are moving out of as they grow; they
        // lie in a mapping of their own, which counts as held too.
        {"a million declared, four million one-byte pulses", 1000000, Pulses(4000000, 7),
         "Incorrect number of pulses by 3000000", 2 * oneMegabyte, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSWFile file = CSW2File(c.pulses, cswZRLE);
        file.declaredPulses = c.declared;
        const auto path = directory.WriteFile("declared.csw", file.Build());
        SoundDevicesConcrete_ns::CSWSound reader;
        TestSupport_ns::StartCountingAllocations();
        const std::string message = OpenMessage(reader, path);
        TestSupport_ns::StopCountingAllocations();
        EXPECT_EQ(message, c.message);
        EXPECT_LT(TestSupport_ns::PeakAllocatedBytes(), c.mostHeld);
        EXPECT_GE(TestSupport_ns::PeakAllocatedBytes(), c.leastHeld);
    }
}

} // namespace
