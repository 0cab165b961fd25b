/*
 * Tests the pulse-reading layer through ScriptedReader, which serves raw pulses from a list so
 * each rule of ReadNextPulse can be driven exactly. The cases check the limit on one pulse's
 * length, how a zero pulse and the end flag stop delivery, and the limits on the declared and the
 * counted number of pulses. They also check the signed difference that CheckNumberOfPulses
 * reports, and which facts ResetReading, RewindToData and Close clear or keep. Only the last test
 * opens a real file, because RewindToData and Close act on the stream.
 */
#include "sound_devices/PulsesInputInterface.h"
#include "support/MessageOf.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using SoundDevices_ns::PulsesInputInterface;
using TestSupport_ns::MessageOf;
using TestSupport_ns::TemporaryDirectory;

// A pulse reader whose raw pulses come from a list; 0 after the list.
class ScriptedReader final : public PulsesInputInterface {
public:
    // The raw pulses in the order ReadRawPulse hands them out; a test may append to it between
    // reads.
    std::vector<std::uint32_t> rawPulses;
    // Index of the next raw pulse to hand out.
    std::size_t next = 0;
    // Counts ReadRawPulse calls, so a test can tell whether ReadNextPulse asked the reader at all.
    int rawReads = 0;

    // Opens through OpenInputFile with this reader's already-open message and reads nothing from
    // the file, so every fact comes from the setters the tests call.
    void Open(const std::u16string& fileName) override { OpenInputFile(fileName, "A scripted file is already open"); }

    PulseLength ReadRawPulse() override
    {
        ++rawReads;
        // Past the end of the list every call returns 0, which ReadNextPulse delivers as no pulse.
        return next < rawPulses.size() ? static_cast<PulseLength>(rawPulses[next++]) : 0;
    }
};

TEST(PulseReading, PulseLengthLimit)
{
    struct Case {
        std::uint32_t raw;
        bool accepted;
    };
    // 1000000000 is the longest pulse accepted; one more is refused with a length_error, as are
    // values past the signed 32-bit range.
    const Case cases[] = {
        {1, true},
        {1000000000, true},
        {1000000001, false},
        {2147483648u, false},
        {4294967295u, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        ScriptedReader reader;
        // A first pulse of 7 fixes the counts before the tested pulse: one pulse and 7 samples.
        reader.rawPulses = {7, c.raw};
        ASSERT_EQ(reader.ReadNextPulse(), 7);
        if (c.accepted) {
            EXPECT_EQ(reader.ReadNextPulse(), static_cast<std::int32_t>(c.raw));
            EXPECT_EQ(reader.GetPulsesCounted(), 2);
            // Samples read are the sum of the pulse lengths: at the limit 7 + 1000000000 =
            // 1000000007.
            EXPECT_EQ(reader.GetSamplesRead(), 7 + std::int64_t{c.raw});
        } else {
            EXPECT_EQ(MessageOf<std::length_error>([&] { reader.ReadNextPulse(); }),
                "A pulse is longer than the allowed maximum");
            // A refused pulse is neither counted nor added to the samples read.
            EXPECT_EQ(reader.GetPulsesCounted(), 1);
            EXPECT_EQ(reader.GetSamplesRead(), 7);
        }
    }
}

TEST(PulseReading, ZeroAndEndFlagDeliverNothing)
{
    ScriptedReader reader;
    reader.rawPulses = {0, 9};
    // A raw pulse of 0 comes back as 0 and counts neither a pulse nor any samples.
    EXPECT_EQ(reader.ReadNextPulse(), 0);
    EXPECT_EQ(reader.GetPulsesCounted(), 0);
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    // Without the end flag the next call asks the reader again.
    EXPECT_EQ(reader.ReadNextPulse(), 9);
    EXPECT_EQ(reader.rawReads, 2);

    reader.rawPulses.push_back(4);
    // With the end flag set, ReadNextPulse returns 0 without asking the reader, so the appended 4
    // is never read and rawReads stays 2.
    reader.SetAtEnd();
    EXPECT_EQ(reader.ReadNextPulse(), 0);
    EXPECT_EQ(reader.rawReads, 2);
    EXPECT_EQ(reader.GetPulsesCounted(), 1);
}

TEST(PulseReading, NumberOfPulsesLimit)
{
    ScriptedReader reader;
    // 0 and 2000000000 are the two ends of the accepted range.
    for (const std::uint32_t count : {0u, 2000000000u}) {
        reader.SetNumberOfPulses(count);
        EXPECT_EQ(reader.GetNumberOfPulses(), static_cast<std::int32_t>(count));
    }
    reader.SetNumberOfPulses(12);
    // Each refused value leaves the earlier 12 in place.
    for (const std::uint32_t count : {2000000001u, 3000000000u, 4294967295u}) {
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { reader.SetNumberOfPulses(count); }),
            "Number of pulses is outwith the valid range");
        EXPECT_EQ(reader.GetNumberOfPulses(), 12);
    }
}

// Counting one pulse or several at once stops at 2000000000 pulses.
TEST(PulseReading, PulseCountLimit)
{
    const std::string tooMany = "The maximum number of pulses has been exceeded";
    ScriptedReader one;
    // 1999999998 + 1 + 1 reaches exactly the limit of 2000000000, which is still allowed.
    one.CountPulses(1999999998);
    one.CountPulse();
    one.CountPulses(1);
    EXPECT_EQ(one.GetPulsesCounted(), 2000000000);
    EXPECT_EQ(MessageOf<std::length_error>([&] { one.CountPulse(); }), tooMany);
    EXPECT_EQ(MessageOf<std::length_error>([&] { one.CountPulses(1); }), tooMany);
    one.rawPulses = {5};
    // ReadNextPulse counts the pulse it reads, so at the limit it throws as well, and the count
    // stays at the limit.
    EXPECT_EQ(MessageOf<std::length_error>([&] { one.ReadNextPulse(); }), tooMany);
    EXPECT_EQ(one.GetPulsesCounted(), 2000000000);

    // Several at once that pass the limit count up to it, as one at a time would.
    ScriptedReader several;
    several.CountPulses(1999999999);
    // Going past the limit throws only after counting up to it: 1999999999 + 2 leaves 2000000000.
    EXPECT_EQ(MessageOf<std::length_error>([&] { several.CountPulses(2); }), tooMany);
    EXPECT_EQ(several.GetPulsesCounted(), 2000000000);
}

TEST(PulseReading, CheckNumberOfPulsesGivesCountedMinusDeclared)
{
    struct Case {
        std::uint32_t declared;
        int counted;
        const char* message;
    };
    // The message gives counted minus declared: 13 counted against 10 declared gives 3, and 10
    // against 13 gives -3; an equal count throws nothing, so the message is empty.
    const Case cases[] = {
        {10, 13, "Incorrect number of pulses by 3"},
        {13, 10, "Incorrect number of pulses by -3"},
        {5, 5, ""},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedReader reader;
        reader.SetNumberOfPulses(c.declared);
        for (int i = 0; i < c.counted; ++i) {
            reader.CountPulse();
        }
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { reader.CheckNumberOfPulses(); }), c.message);
    }
}

TEST(PulseReading, ResetsClearThePulseFacts)
{
    TemporaryDirectory directory;
    // Four bytes leave room to seek to positions 2 and 3 below.
    const auto path = directory.WriteFile("pulses.bin", {1, 2, 3, 4});
    ScriptedReader reader;
    reader.OpenFile(path.u16string());
    reader.SetNumberOfPulses(4);
    reader.SetFirstPulseHigh();
    reader.SetFirstPulsePosition(2);
    reader.rawPulses = {5};
    ASSERT_EQ(reader.ReadNextPulse(), 5);
    EXPECT_TRUE(reader.FirstPulseIsHigh());

    // ResetReading clears what reading has counted but keeps the declared number of pulses.
    reader.ResetReading();
    EXPECT_EQ(reader.GetPulsesCounted(), 0);
    EXPECT_EQ(reader.GetSamplesRead(), 0);
    EXPECT_EQ(reader.GetNumberOfPulses(), 4);

    // RewindToData seeks to the first-pulse position set above.
    reader.RewindToData();
    EXPECT_EQ(reader.GetStream().tellg(), 2);

    // Close returns false here and clears the facts kept for the file: declared count, first-pulse
    // level and position.
    EXPECT_FALSE(reader.Close());
    EXPECT_EQ(reader.GetNumberOfPulses(), 0);
    EXPECT_FALSE(reader.FirstPulseIsHigh());
    EXPECT_EQ(reader.GetFirstPulsePosition(), 0);

    // A first-pulse position that was never set rewinds to the start.
    reader.OpenFile(path.u16string());
    // Moving away first shows that the rewind really seeks to 0 rather than staying put.
    reader.GetStream().seekg(3);
    reader.RewindToData();
    EXPECT_EQ(reader.GetStream().tellg(), 0);
}

} // namespace
