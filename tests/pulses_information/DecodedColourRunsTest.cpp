/*
 * Tests DecodedColourRuns, which runs a decoding callback, collects the colour runs it appends,
 * and sends them to the program as one colour sequence from a start pulse. The fixture supplies a
 * store of eight 5-sample pulses and eight blank bars on the fake program, so each test can read
 * back both the sequences sent and the bars they painted. The tests cover success, the failure
 * text under each OnFailure choice, runs left over from earlier, and an exception thrown by the
 * program while painting.
 */
#include "fake_program/FakeProgram.h"
#include "pulses_information/DecodedColourRuns.h"
#include "support/PulseListStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using PulsesInformation_ns::DecodedColourRuns;
using TestSupport_ns::PulseListStore;
using UserInterfaceFacade_ns::ColourAndLength;
using OnFailure = DecodedColourRuns::OnFailure;
using Runs = std::vector<ColourAndLength>;

class DecodedColourRunsTest : public testing::Test {
protected:
    DecodedColourRunsTest() : store(std::vector<std::int32_t>(8, 5), 44100)
    {
        // Reset before and after each test so that sequences and hooks of the fake program do not
        // carry over between tests.
        FakeProgram_ns::Reset();
        Program().barColours.assign(8, 0);
    }
    ~DecodedColourRunsTest() override { FakeProgram_ns::Reset(); }

    // Iterator to the pulse at point, which DecodeAndSend takes as the point to paint from.
    auto At(std::uint32_t point) const { return store.GetPulseIterator(point); }

    PulseListStore store;
    DecodedColourRuns runs;
};

TEST_F(DecodedColourRunsTest, ASuccessSendsTheRunsOnceFromTheStartAndEmptiesThem)
{
    const auto text = runs.DecodeAndSend(At(2), OnFailure::sendNothing, [&] {
        runs.Append(1, 2);
        runs.Append(2, 3);
    });
    EXPECT_EQ(text, "");
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].startPoint, 2u);
    EXPECT_EQ(Program().colourSequences[0].runs, (Runs{{1, 2}, {2, 3}}));
    // From point 2, the run (1, 2) paints bars 2 and 3 and the run (2, 3) paints bars 4 to 6, so
    // bars 0, 1 and 7 stay blank.
    EXPECT_EQ(Program().barColours, (std::vector<TColor>{0, 0, 1, 1, 2, 2, 2, 0}));
    EXPECT_TRUE(runs.GetRuns().empty());
}

TEST_F(DecodedColourRunsTest, AFailureIsTheTextAndSendsWhatTheFormatAsksFor)
{
    struct Case {
        OnFailure onFailure;
        std::function<void()> fail;
        const char* text;
        bool sent;
    };
    // A std exception's message becomes the text, and any other thrown value gives the fixed
    // unknown-kind text. sendDecoded still sends the runs appended before the throw, while
    // sendNothing sends none; under both, the runs end up empty.
    const std::vector<Case> cases{
        {OnFailure::sendDecoded, [] { throw std::runtime_error("Data bit unreadable"); }, "Data bit unreadable", true},
        {OnFailure::sendDecoded, [] { throw 7; }, "Unexpected error of unknown kind", true},
        {OnFailure::sendNothing, [] { throw std::length_error("too long"); }, "too long", false},
        {OnFailure::sendNothing, [] { throw 7; }, "Unexpected error of unknown kind", false},
    };
    for (const auto& entry : cases) {
        // Cleared before each case so that it checks only its own sending.
        Program().colourSequences.clear();
        const auto text = runs.DecodeAndSend(At(0), entry.onFailure, [&] {
            runs.Append(3, 1);
            entry.fail();
        });
        EXPECT_EQ(text, entry.text);
        if (entry.sent) {
            ASSERT_EQ(Program().colourSequences.size(), 1u) << entry.text;
            EXPECT_EQ(Program().colourSequences[0].runs, (Runs{{3, 1}})) << entry.text;
        } else {
            EXPECT_TRUE(Program().colourSequences.empty()) << entry.text;
        }
        EXPECT_TRUE(runs.GetRuns().empty()) << entry.text;
    }
}

TEST_F(DecodedColourRunsTest, RunsLeftBehindAreNotSentAgain)
{
    runs.Append(9, 4); // as if an earlier decoding had left them
    runs.DecodeAndSend(At(1), OnFailure::sendDecoded, [&] { runs.Append(1, 1); });
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    // Only the run appended during the call is sent, so DecodeAndSend starts from empty runs.
    EXPECT_EQ(Program().colourSequences[0].runs, (Runs{{1, 1}}));
}

TEST_F(DecodedColourRunsTest, AProgramThatFailsWhilePaintingLeavesNoRunsBehind)
{
    bool failOnce = true;
    // Throws on the first sending only, so the second call can succeed.
    Program().onSetColourSequenceToPoints = [&] {
        if (failOnce) {
            failOnce = false;
            throw 42;
        }
    };
    // The program's exception leaves DecodeAndSend as it is instead of becoming text, yet the runs
    // are still emptied.
    EXPECT_THROW(runs.DecodeAndSend(At(0), OnFailure::sendDecoded, [&] { runs.Append(5, 3); }), int);
    EXPECT_TRUE(runs.GetRuns().empty());
    EXPECT_EQ(runs.DecodeAndSend(At(4), OnFailure::sendDecoded, [&] { runs.Append(6, 2); }), "");
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].runs, (Runs{{6, 2}}));
    // Only bars 4 and 5 carry colour 6 and no bar carries colour 5, so the failed sending painted
    // nothing.
    EXPECT_EQ(Program().barColours, (std::vector<TColor>{0, 0, 0, 0, 6, 6, 0, 0}));
}

} // namespace
