/*
 * Checks how the pulse colour setting steps through the eight bit-weight colours, raises its fixed
 * error texts, colours a range by hand and sends runs of colours to the fake program. The fixture
 * keeps a pulse store and the fake program's bars the same length, and resets the program before
 * and after each test. The by-hand cases drive each colouring export through one function-pointer
 * signature, so one loop checks them all for a sound range, an empty range and a faulty range.
 */
#include "fake_program/FakeProgram.h"
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "pulses_information/PulseColourSetting.h"
#include "pulses_information/PulseColours.h"
#include "support/MessageOf.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using PulsesInformation_ns::bitColours;
using PulsesInformation_ns::pulseColourSetting;
using TestSupport_ns::MessageOf;
using TestSupport_ns::PulseListStore;
using UserInterfaceFacade_ns::ColourAndLength;
namespace Proxy = PulsesInformation_ns::PulseColourSettingProxy;
using Range = FileInformation_ns::FileInformationTypes::PulsesRange;

// A store of count pulses whose bars are all in the program, yellow.
class ColourSettingTest : public testing::Test {
protected:
    // Builds count pulses of 5 samples each at 44100 Hz, so each point has a bar to colour.
    explicit ColourSettingTest(std::size_t count = 10) : store(std::vector<std::int32_t>(count, 5), 44100)
    {
        // The reset comes before the bars are filled, so nothing from an earlier test is left in
        // the fake program.
        FakeProgram_ns::Reset();
        Program().barColours.assign(count, FakeProgram_ns::newBarColour);
    }
    // Resets again so a later test without this fixture does not see these bars.
    ~ColourSettingTest() override { FakeProgram_ns::Reset(); }

    PulseListStore store;
};

// The step changes its argument in place; this helper returns the stepped copy so the calls can be
// chained.
TColor Forward(TColor colour)
{
    pulseColourSetting->StepBitColourForward(colour);
    return colour;
}

TColor Backward(TColor colour)
{
    pulseColourSetting->StepBitColourBackward(colour);
    return colour;
}

// Forward moves to the next weight and backward to the one before: for k = 7 (red), forward gives
// cycle[0] (blue) and backward gives cycle[6] (purple). Eight steps either way return to the
// start.
TEST(BitColourCycle, StepsFollowTheCycleOfBitWeights)
{
    // Weight 2^0 to 2^7: blue, aqua, navy, olive, lime, fuchsia, purple, red.
    const std::vector<TColor> cycle{0xFF0000, 0xFFFF00, 0x800000, 0x008080, 0x00FF00, 0xFF00FF, 0x800080, 0x0000FF};
    ASSERT_EQ(std::vector<TColor>(bitColours.begin(), bitColours.end()), cycle);
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        EXPECT_EQ(Forward(cycle[k]), cycle[(k + 1) % 8]) << k;
        EXPECT_EQ(Backward(cycle[k]), cycle[(k + 7) % 8]) << k;
        EXPECT_EQ(Backward(Forward(cycle[k])), cycle[k]) << k;
        TColor forward = cycle[k];
        TColor backward = cycle[k];
        for (int step = 0; step < 8; ++step) {
            forward = Forward(forward);
            backward = Backward(backward);
        }
        EXPECT_EQ(forward, cycle[k]) << k;
        EXPECT_EQ(backward, cycle[k]) << k;
    }
    EXPECT_EQ(Forward(0x0000FF), 0xFF0000);  // red to blue
    EXPECT_EQ(Backward(0xFF0000), 0x0000FF); // blue to red
}

// 0x01FF0000 has blue's low three bytes plus a set high byte and still stays as it is, so a colour
// is matched on its whole value.
TEST(BitColourCycle, OtherColoursStayAsTheyAre)
{
    for (const TColor colour : {0xFFFFFF, 0x000000, 0x808080, 0x00FFFF, 0xC0DCC0, 0x123456, 0x01FF0000,
                                static_cast<TColor>(0xFF0000FF)}) {
        EXPECT_EQ(Forward(colour), colour) << std::hex << colour;
        EXPECT_EQ(Backward(colour), colour) << std::hex << colour;
    }
}

// The least significant bit colour is bitColours[0] and the most significant is bitColours[7], so
// stepping forward from one and backward from the other walks the table in opposite orders.
TEST(BitColourCycle, BothBitOrdersGiveEachWeightOneColour)
{
    TColor leastFirst = PulsesInformation_ns::leastSignificantBitColour;
    TColor mostFirst = PulsesInformation_ns::mostSignificantBitColour;
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(leastFirst, bitColours[k]);
        EXPECT_EQ(mostFirst, bitColours[7 - k]);
        leastFirst = Forward(leastFirst);
        mostFirst = Backward(mostFirst);
    }
}

// MessageOf catches the std::runtime_error thrown by each const raiser and returns its text, which
// must match exactly.
TEST(PulseColourRaisers, EachRaisesItsTextAlone)
{
    using Raiser = void (PulsesInformation_ns::PulseColourSetting::*)() const;
    const std::vector<std::pair<Raiser, const char*>> raisers{
        {&PulsesInformation_ns::PulseColourSetting::RaiseStartBitUnreadable, "Start bit unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseDataBitUnreadable, "Data bit unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseStopBitUnreadable, "Stop bit unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseByteStartMarkUnreadable, "Byte start mark unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseParityBitUnreadable, "Parity bit unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseDataEndMarkUnreadable, "Data end mark unreadable"},
        {&PulsesInformation_ns::PulseColourSetting::RaiseGapUnreadable, "Gap unreadable"},
    };
    for (const auto& [raiser, text] : raisers) {
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { (pulseColourSetting->*raiser)(); }), text);
    }
}

using ColourByHand = void (*)(Range);

// One colouring export under test: a name for failure messages, the call, and the colour its bars
// must take.
struct ColourByHandCase {
    const char* name;
    ColourByHand colour;
    TColor expected;
};

// The special colour export also takes a colour, so a lambda binds one with a set high byte; the
// expected value shows it reaches the bars unchanged.
const std::vector<ColourByHandCase> colourByHandCases{
    {"carrier tone", &Proxy::ColourPulsesCarrierTone, 0x808080},
    {"gap", &Proxy::ColourPulsesGap, 0x00FFFF},
    {"data start mark", &Proxy::ColourPulsesDataStartMark, 0x808000},
    {"data end mark", &Proxy::ColourPulsesDataEndMark, 0xF0CAA6},
    {"row of pulses", &Proxy::ColourPulsesRowOfPulses, 0x000080},
    {"special colour", [](Range range) { Proxy::ColourPulsesSpecialColour(range, 0x7F123456); }, 0x7F123456},
};

using ColourByHandTest = ColourSettingTest;

// Ranges are half-open, so {2, 5} colours bars 2, 3 and 4 only. The bars are zeroed for each entry
// so one export's colours cannot hide another's.
TEST_F(ColourByHandTest, EachExportColoursItsRangeInOneCall)
{
    for (const auto& entry : colourByHandCases) {
        Program().barColours.assign(10, 0);
        Program().rangeColourings.clear();
        entry.colour({2, 5});
        ASSERT_EQ(Program().rangeColourings.size(), 1u) << entry.name;
        EXPECT_EQ(Program().rangeColourings[0].range.firstPoint, 2u) << entry.name;
        EXPECT_EQ(Program().rangeColourings[0].range.endPoint, 5u) << entry.name;
        EXPECT_EQ(Program().rangeColourings[0].colour, entry.expected) << entry.name;
        const std::vector<TColor> expected{0, 0, entry.expected, entry.expected, entry.expected, 0, 0, 0, 0, 0};
        EXPECT_EQ(Program().barColours, expected) << entry.name;
    }
}

// {10, 10} sits at the end of a 10-point file: it is accepted and recorded once, yet paints no
// bar.
TEST_F(ColourByHandTest, AnEmptyRangeStillMakesItsOneCall)
{
    for (const auto& entry : colourByHandCases) {
        Program().rangeColourings.clear();
        entry.colour({10, 10});
        ASSERT_EQ(Program().rangeColourings.size(), 1u) << entry.name;
        EXPECT_EQ(Program().rangeColourings[0].range.firstPoint, 10u) << entry.name;
        EXPECT_EQ(Program().rangeColourings[0].range.endPoint, 10u) << entry.name;
    }
    EXPECT_EQ(Program().barColours, std::vector<TColor>(10, FakeProgram_ns::newBarColour));
}

// {11, 3} reports "Not a range" even though 11 is past the end, so order is checked before the
// points. {10, 11} fails on its end point alone, as a first point equal to the count is allowed.
TEST_F(ColourByHandTest, ReversedAndPastTheEndRangesThrowAndColourNothing)
{
    const std::vector<std::pair<Range, const char*>> faults{
        {{5, 4}, "Not a range"},
        {{11, 3}, "Not a range"},
        {{3, 11}, "Point not in the file range"},
        {{10, 11}, "Point not in the file range"},
        {{11, 11}, "Point not in the file range"},
    };
    for (const auto& entry : colourByHandCases) {
        for (const auto& [range, text] : faults) {
            EXPECT_EQ(MessageOf<std::runtime_error>([&] { entry.colour(range); }), text)
                << entry.name << " " << range.firstPoint << "-" << range.endPoint;
        }
    }
    EXPECT_TRUE(Program().rangeColourings.empty());
    EXPECT_EQ(Program().barColours, std::vector<TColor>(10, FakeProgram_ns::newBarColour));
}

using RunSendingTest = ColourSettingTest;

// Runs are colour and length from the start point: at 4, colour 1 for 2 bars gives bars 4 and 5,
// length 0 paints nothing, and colour 3 takes bar 6. The run from the first point paints bar 0
// with 7; the empty list at 9 is recorded but paints nothing.
TEST_F(RunSendingTest, RunsArePaintedInOneCallFromTheirStart)
{
    const std::vector<ColourAndLength> runs{{1, 2}, {2, 0}, {3, 1}};
    pulseColourSetting->SetColourSequenceToPoints(runs, store.GetPulseIterator(4));
    PulsesInformation_ns::SetColourSequenceFromFirstPoint(std::vector<ColourAndLength>{{7, 1}});
    pulseColourSetting->SetColourSequenceToPoints({}, store.GetPulseIterator(9));
    ASSERT_EQ(Program().colourSequences.size(), 3u);
    EXPECT_EQ(Program().colourSequences[0].startPoint, 4u);
    EXPECT_EQ(Program().colourSequences[0].runs, runs);
    EXPECT_EQ(Program().colourSequences[1].startPoint, 0u);
    EXPECT_EQ(Program().colourSequences[2].startPoint, 9u);
    EXPECT_TRUE(Program().colourSequences[2].runs.empty());
    const TColor y = FakeProgram_ns::newBarColour;
    EXPECT_EQ(Program().barColours, (std::vector<TColor>{7, y, y, y, 1, 1, 3, y, y, y}));
}

} // namespace
