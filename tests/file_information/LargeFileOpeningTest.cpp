// Files of several MiB of pulse bytes: the pulse list and the kept inflated bytes grow past the
// sizes where their blocks become mappings, use huge pages and move, whichever way the kernel lets
// them.
#include "OpenedFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OpenedFile_ns;
using namespace TestSupport_ns;

TEST_F(OpeningTest, LargeZRLEFilesOpenWithEveryPulseOrTheirOwnRefusal)
{
    for (const std::size_t count : {700000, 3000000}) { // about 1 and 4 MiB of pulse bytes
        SCOPED_TRACE(count);
        FakeProgram_ns::Reset();
        const Pulses pulses = RandomPulses(count);
        CSWFile file = CSW2File(pulses, cswZRLE);
        EXPECT_EQ(WriteAndOpen("large.csw", file.Build()), "");
        EXPECT_EQ(StoredPulses(), PulseList(pulses.begin(), pulses.end()));
        EXPECT_EQ(FakeProgram_ns::Program().bars.size(), count);

        file.pulseData = file.Data();
        file.declaredPulses = static_cast<std::uint32_t>(count + 1);
        EXPECT_EQ(WriteAndOpen("one more.csw", file.Build()), "Incorrect number of pulses by -1");
        file.declaredPulses = static_cast<std::uint32_t>(count / 2);
        EXPECT_EQ(WriteAndOpen("half.csw", file.Build()),
                  "Incorrect number of pulses by " + std::to_string(count - count / 2));
    }
}

} // namespace
