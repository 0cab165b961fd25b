// A refused opening leaves the library holding no more memory than before it. This executable
// replaces the C allocator (which operator new and zlib use as well) with one that counts.
#include "OpenedFile.h"
#include "support/CountedAllocations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace OpenedFile_ns;
using namespace TestSupport_ns;

constexpr std::size_t manyPulses = 1000000;

CSWFile ZRLEFile(std::size_t pulses, std::uint32_t declared)
{
    CSWFile file = CSW2File(Pulses(pulses, 3), cswZRLE);
    file.declaredPulses = declared;
    return file;
}

// The file's pulse data cut in the middle.
Bytes CutFile(CSWFile file)
{
    Bytes data = file.Data();
    data.resize(data.size() / 2);
    file.pulseData = data;
    return file.Build();
}

// Each refused file is opened once into a fresh store and once after a Z-RLE file was opened,
// whose inflated bytes keep their room for the next opening.
TEST(OpeningAllocations, ARefusedOpeningLeavesNoMoreHeldThanBefore)
{
    struct Case {
        const char* name;
        Bytes file;
        std::string message;
    };
    const Case cases[] = {
        {"more pulses than declared", ZRLEFile(manyPulses, manyPulses / 4).Build(),
         "Incorrect number of pulses by 750000"},
        {"fewer pulses than declared", ZRLEFile(manyPulses, manyPulses + 1).Build(), "Incorrect number of pulses by -1"},
        {"zlib stream cut short", CutFile(ZRLEFile(manyPulses, manyPulses)), "Incorrect number of pulses by -"},
        {"RLE data cut short", CutFile(CSW2File(Pulses(manyPulses, 3))), "Incorrect number of pulses by -"},
    };
    TemporaryDirectory directory;
    const auto earlier = directory.WriteFile("earlier.csw", ZRLEFile(manyPulses / 2, manyPulses / 2).Build());
    // A small refused RLE file first, whose message is longer than the others: the result text
    // holds its room from then on, as do the things a process sets up once.
    CSWFile longestMessage = CSW2File(Pulses{7});
    longestMessage.declaredPulses = 1000000000;
    ASSERT_EQ(Open(directory.WriteFile("warm.csw", longestMessage.Build()).u16string()),
              "Incorrect number of pulses by -999999999");
    for (const bool afterAnOpening : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (afterAnOpening ? ", after an opening" : ", into a fresh store"));
            if (afterAnOpening) {
                ASSERT_EQ(Open(earlier.u16string()), "");
            }
            const auto refused = directory.WriteFile("refused.csw", c.file);
            FakeProgram_ns::Reset();
            const std::u16string name = refused.u16string();
            StartCountingAllocations();
            const char* const result = FileInformationProxy::ProcessFileOpening(name.c_str());
            StopCountingAllocations();
            const std::string message = result;
            EXPECT_NE(message, "");
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
            EXPECT_LE(HeldAllocatedBytes(), 0);
        }
    }
    FakeProgram_ns::Reset();
}

} // namespace
