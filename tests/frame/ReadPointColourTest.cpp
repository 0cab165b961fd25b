/*
 * Shows that ReadPointColour and dereferencing a PointColourConstIterator ask the program for the
 * colour at each read rather than keeping it. A point is recoloured between two reads, and the
 * second read sees the new colour. Iterators compare by position.
 */
#include "fake_program/FakeProgram.h"
#include "file_information/PointColourConstIterator.h"
#include "frame/ReadPointColour.h"
#include "support/PulseListStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadPointColour, AsksTheProgramForTheColourAtEveryRead)
{
    const TestSupport_ns::PulseListStore store({10, 20, 30});
    const auto& pulses = store.Pulses();
    FakeProgram_ns::Reset();
    FakeProgram_ns::Program().barColours = {0x00FFFF, 0x0000FF, 0x00FFFF};

    FileInformation_ns::PointColourConstIterator position(pulses.begin());
    ++position;
    EXPECT_EQ(ReadPointColour(position), 0x0000FF);
    // The range {1,2} covers point 1, where the iterator stands.
    UserInterfaceFacade_ns::UIFacade::SetColourToPoints({1, 2}, 0xFF0000);
    EXPECT_EQ(*position, 0xFF0000);

    FileInformation_ns::PointColourConstIterator other(pulses.begin());
    EXPECT_FALSE(position == other);
    ++other;
    EXPECT_TRUE(position == other);
}

} // namespace
