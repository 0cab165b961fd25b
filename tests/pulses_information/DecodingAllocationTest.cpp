// Decoding must not allocate per wave: once the run list has its room, a long range costs the
// same allocations as a short one. This executable replaces the C allocator to count them.
#include "fake_program/FakeProgram.h"
#include "support/CountedAllocations.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using FileInformation_ns::FileInformationTypes;
using PulseList = std::vector<std::int32_t>;
namespace Proxy = PulsesInformation_ns::PulseColourSettingProxy;

// The waves of one unit of a format, repeated.
PulseList Repeated(const std::vector<std::int32_t>& waves, std::size_t times)
{
    PulseList pulses;
    for (std::size_t i = 0; i < times; ++i) {
        for (const auto wave : waves) {
            pulses.push_back(wave / 2);
            pulses.push_back(wave - wave / 2);
        }
    }
    return pulses;
}

std::size_t AllocationsOfDecoding(const char* (*couple)(FileInformationTypes::PulsesRange), std::uint32_t points)
{
    FakeProgram_ns::Program().colourSequences.clear();
    TestSupport_ns::StartCountingAllocations();
    const std::string result = couple({0, points});
    const std::size_t allocations = TestSupport_ns::StopCountingAllocations();
    EXPECT_EQ(result, "");
    return allocations;
}

TEST(DecodingAllocations, DoNotGrowWithTheRange)
{
    const struct {
        const char* name;
        const char* (*couple)(FileInformationTypes::PulsesRange);
        std::vector<std::int32_t> unit;
    } cases[] = {
        // a 0 bit of four signal waves and its gap
        {"ZX81", Proxy::CouplePulsesZX81, {13, 13, 13, 13, 57}},
        // the byte 0x01: start bit, a 1 bit, seven 0 bits, stop bit
        {"BBC1200", Proxy::CouplePulsesBBC1200, {36, 18, 18, 36, 36, 36, 36, 36, 36, 36, 18, 18}},
        // the byte 0x00: start mark, eight 0 pairs, the parity pair 1
        {"Commodore", Proxy::CouplePulsesCommodore,
         {31, 24, 17, 24, 17, 24, 17, 24, 17, 24, 17, 24, 17, 24, 17, 24, 17, 24, 24, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t units = 20000;
        const TestSupport_ns::PulseListStore store(Repeated(c.unit, units), 44100);
        const auto points = store.GetNumberOfPulses();
        FakeProgram_ns::Program().barColours.assign(points, FakeProgram_ns::newBarColour);
        AllocationsOfDecoding(c.couple, points); // gives the run list its room
        const auto shortRange = AllocationsOfDecoding(c.couple, points / units * 10);
        const auto longRange = AllocationsOfDecoding(c.couple, points);
        EXPECT_EQ(longRange, shortRange);
        EXPECT_LE(longRange, 8u);
    }
}

} // namespace
