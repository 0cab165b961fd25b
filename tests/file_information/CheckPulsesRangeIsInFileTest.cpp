/*
 * Tests how pulse ranges are checked against the pulse list of a TestSupport_ns::PulseListStore,
 * which each test builds on the stack so that the checks read its list for that scope. CheckText
 * turns a check into text, so one table can mix passing and refused ranges and compare messages
 * directly. The same store also backs the iterator form of the check and the T-states-per-sample
 * value.
 */
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "file_information/GetTStatesPerSample.h"
#include "support/PulseListStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using FileInformation_ns::CheckPulsesRangeIsInFile;
using FileInformation_ns::FileInformationTypes;

// Returns "" when the check passes and the runtime_error message otherwise; exceptions of other
// types are not caught and fail the test.
std::string CheckText(FileInformationTypes::PulsesRange range)
{
    try {
        CheckPulsesRangeIsInFile(range);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(CheckPulsesRangeIsInFile, RefusesReversedRangesFirstThenRangesPastTheList)
{
    const TestSupport_ns::PulseListStore store({5, 5, 5, 5});
    // Ranges are half-open, so endPoint may equal the list size 4 and {4, 4} is the empty range at
    // the end. {9, 5} is both reversed and past the list yet reads "Not a range", so the order
    // check must run before the bounds check.
    const struct {
        FileInformationTypes::PulsesRange range;
        const char* text;
    } cases[] = {
        {{0, 4}, ""},
        {{0, 0}, ""},
        {{4, 4}, ""},
        {{1, 3}, ""},
        {{2, 1}, "Not a range"},
        {{0xFFFFFFFF, 0}, "Not a range"},
        {{9, 5}, "Not a range"},
        {{0, 5}, "Point not in the file range"},
        {{5, 5}, "Point not in the file range"},
        {{3, 0xFFFFFFFF}, "Point not in the file range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckText(c.range), c.text) << c.range.firstPoint << ".." << c.range.endPoint;
    }
}

TEST(CheckPulsesRangeIsInFile, OnAnEmptyStoreOnlyTheEmptyRangeAtZeroPasses)
{
    // A default store has no pulses, so 0 is the only valid end and {1, 1} is out of range
    // although empty.
    const TestSupport_ns::PulseListStore store;
    EXPECT_EQ(CheckText({0, 0}), "");
    EXPECT_EQ(CheckText({0, 1}), "Point not in the file range");
    EXPECT_EQ(CheckText({1, 1}), "Point not in the file range");
}

TEST(CheckPulsesRangeIsInFile, GivesThePositionsOfACheckedRange)
{
    const TestSupport_ns::PulseListStore store({5, 6, 7, 8});
    const auto positions = FileInformation_ns::GetCheckedPulsesRangeIterators({1, 3});
    EXPECT_EQ(store.GetPulsesRangeFromIterators(positions).firstPoint, 1u);
    EXPECT_EQ(store.GetPulsesRangeFromIterators(positions).endPoint, 3u);
    EXPECT_THROW(FileInformation_ns::GetCheckedPulsesRangeIterators({3, 1}), std::runtime_error);
}

TEST(GetTStatesPerSample, FollowsTheSamplingRateOfTheStore)
{
    {
        const TestSupport_ns::PulseListStore store({}, 44100);
        // T-states per sample is 3500000 divided by the store's rate: at 44100 that is about
        // 79.37, at 1 it is 3500000 itself.
        EXPECT_DOUBLE_EQ(FileInformation_ns::GetTStatesPerSample(), 3500000.0 / 44100.0);
    }
    const TestSupport_ns::PulseListStore store({}, 1);
    EXPECT_DOUBLE_EQ(FileInformation_ns::GetTStatesPerSample(), 3500000.0);
}

} // namespace
