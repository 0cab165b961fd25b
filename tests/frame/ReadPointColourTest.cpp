#include "fake_program/FakeProgram.h"
#include "file_information/PointColourConstIterator.h"
#include "frame/ReadPointColour.h"

#include <gtest/gtest.h>

namespace {

using FileInformation_ns::FileInformation;

// A store that only turns positions into point numbers.
class PositionsOnlyStore final : public FileInformation {
public:
    explicit PositionsOnlyStore(const PulseLengths& pulses) : pulses(pulses) {}
    std::uint32_t GetPointFromIterator(PulseIterator position) const override
    {
        return static_cast<std::uint32_t>(position - pulses.begin());
    }

private:
    const PulseLengths& pulses;
};

TEST(ReadPointColour, AsksTheProgramForTheColourAtEveryRead)
{
    const FileInformation::PulseLengths pulses{10, 20, 30};
    PositionsOnlyStore store(pulses);
    FileInformation_ns::fileInformation = &store;
    FakeProgram_ns::Reset();
    FakeProgram_ns::Program().barColours = {0x00FFFF, 0x0000FF, 0x00FFFF};

    FileInformation_ns::PointColourConstIterator position(pulses.begin());
    ++position;
    EXPECT_EQ(ReadPointColour(position), 0x0000FF);
    UserInterfaceFacade_ns::UIFacade::SetColourToPoints({1, 2}, 0xFF0000);
    EXPECT_EQ(*position, 0xFF0000);

    FileInformation_ns::PointColourConstIterator other(pulses.begin());
    EXPECT_FALSE(position == other);
    ++other;
    EXPECT_TRUE(position == other);
    FileInformation_ns::fileInformation = nullptr;
}

} // namespace
