/*
 * Tests ZX81 pulse colouring through PulseColourSettingProxy::CouplePulsesZX81, which reads pairs
 * of pulses as waves at the store's sampling rate and paints the bars of each data bit and each
 * gap. Signals are built with the colours they should receive, decoded with the DecodedSignal
 * helpers and compared run by run. One test writes a CSW2 file and reads the original bytes back
 * from the painted bar colours. Other tests cover running out of waves, failures that keep the
 * earlier painting, refused ranges and how the accepted wave lengths scale with the rate.
 */
#include "DecodedSignal.h"
#include "fake_program/FakeProgram.h"
#include "file_information/OpenedFile.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace DecodedSignal_ns;
using FakeProgram_ns::Program;
using TestSupport_ns::PulseListStore;
namespace Proxy = PulsesInformation_ns::PulseColourSettingProxy;

constexpr std::int32_t rate = 44100;
// 0.3 ms, 1.3 ms and 0.65 ms at 44100 Hz.
constexpr std::int32_t signalWave = 13;
constexpr std::int32_t gapWave = 57;
constexpr std::int32_t halfGapWave = 29;
// The two halves add up to the 57 samples of a full gap wave.
constexpr std::int32_t otherHalfGapWave = 28;

// The bytes as a ZX81 records them, most significant bit first: nine signal waves for a 1, four
// for a 0, each bit followed by a gap of one long wave or of two half as long. The bit colours
// run on from byte to byte.
Signal BytesSignal(const std::vector<std::uint8_t>& bytes)
{
    Signal signal;
    // bits counts every bit of the recording, not just those of one byte. Bits 0, 3, 6, 9 and so
    // on get the split gap, so the two gap forms shift position from byte to byte.
    int bits = 0;
    for (const auto byte : bytes) {
        for (int weight = 7; weight >= 0; --weight, ++bits) {
            // The colour is picked by the bit's weight, so bitColours[7] always marks the most
            // significant bit of a byte.
            signal.Add(bitColours[weight], signalWave, (byte >> weight) & 1 ? 9 : 4);
            if (bits % 3 == 0) {
                signal.Add(gapYellow, {halfGapWave, otherHalfGapWave});
            } else {
                signal.Add(gapYellow, {gapWave});
            }
        }
    }
    return signal;
}

// Nine signal waves are a 1.
int NineWavesAreOne(const PulseList&, std::size_t, std::size_t points)
{
    // points counts pulses, two per wave, so 18 points are nine waves; any other count reads as 0.
    return points == 18 ? 1 : 0;
}

class ZX81CassettesFile : public OpenedFile_ns::OpeningTest {};

TEST_F(ZX81CassettesFile, ARecordingDecodesAndItsBytesComeBackFromTheColours)
{
    const std::vector<std::uint8_t> bytes{0xA5, 0x3C, 0x00, 0xFF, 0x81};
    const Signal signal = BytesSignal(bytes);
    const TestSupport_ns::Pulses filePulses(signal.pulses.begin(), signal.pulses.end());
    // The pulses go through a CSW2 file with RLE at 44100 Hz, and decoding covers every point of
    // the opened file.
    ASSERT_EQ(WriteAndOpen("zx81.csw", TestSupport_ns::CSW2File(filePulses, TestSupport_ns::cswRLE, rate).Build()),
              "");
    ClearBars(signal.Points());
    EXPECT_STREQ(Proxy::CouplePulsesZX81({0, signal.Points()}), "");
    ExpectPainted(signal.runs);
    // BytesOfBars rebuilds bytes from the painted bar colours, with NineWavesAreOne telling a 1
    // from a 0. Matching the input shows that every bit got its colour.
    EXPECT_EQ(BytesOfBars(Program().barColours, signal.pulses, 7, NineWavesAreOne), bytes);
}

TEST(ZX81Cassettes, BitsAndGapsOfEitherLength)
{
    Signal signal;
    signal.Add(bitColours[7], signalWave, 9).Add(gapYellow, {gapWave});
    signal.Add(bitColours[6], signalWave, 4).Add(gapYellow, {halfGapWave, otherHalfGapWave});
    const PulseListStore store(signal.pulses, rate);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesZX81, store), "");
    ExpectPainted(signal.runs);
    // Each Add is one run: two bits and two gaps, with the split gap counted once.
    EXPECT_EQ(signal.runs.size(), 4u);
}

TEST(ZX81Cassettes, TheBitColoursRunOnAcrossBytes)
{
    Signal signal;
    // A bit here is four signal waves and one gap wave, at two pulses a wave. That makes ten
    // pulses a bit, so bit n begins at pulse 10 × (n − 1).
    for (int bit = 0; bit < 17; ++bit) {
        signal.Add(bitColours[7 - bit % 8], signalWave, 4).Add(gapYellow, {gapWave});
    }
    const PulseListStore store(signal.pulses, rate);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesZX81, store), "");
    ExpectPainted(signal.runs);
    // bit 9 and bit 17 are red again
    EXPECT_EQ(Program().barColours[8 * 10], bitColours[7]);
    EXPECT_EQ(Program().barColours[16 * 10], bitColours[7]);
}

TEST(ZX81Cassettes, RunningOutOfWavesEndsTheDecodingWithoutFailure)
{
    const Coupling zx81 = Proxy::CouplePulsesZX81;
    // In every case the trailing waves are too few to finish a bit or its gap, and decoding ends
    // with no error text.
    ExpectDecodings(rate, {
        {"one wave", zx81, Signal(), {signalWave}, ""},
        {"three waves", zx81, Signal(), {signalWave, signalWave, signalWave}, ""},
        {"a bit without a gap", zx81, Signal().Add(bitColours[7], signalWave, 9), {}, ""},
        {"a bit and one wave that is no gap", zx81, Signal().Add(bitColours[7], signalWave, 4), {signalWave}, ""},
        {"three waves after a bit and its gap", zx81,
         Signal().Add(bitColours[7], signalWave, 4).Add(gapYellow, {gapWave}), {signalWave, signalWave, signalWave},
         ""},
    });
}

TEST(ZX81Cassettes, AFailurePaintsWhatWasReadBeforeIt)
{
    const Coupling zx81 = Proxy::CouplePulsesZX81;
    const Signal twoBits = Signal()
                               .Add(bitColours[7], signalWave, 9)
                               .Add(gapYellow, {gapWave})
                               .Add(bitColours[6], signalWave, 4)
                               .Add(gapYellow, {halfGapWave, otherHalfGapWave});
    // In the first case nine waves are read as a 1 and painted, and a tenth signal wave where the
    // gap is due makes the gap unreadable. In the last case a wave of 20 samples is neither a
    // 13-sample signal wave nor a 57-sample gap, so the bit fails.
    ExpectDecodings(rate, {
        {"ten signal waves", zx81, Signal().Add(bitColours[7], signalWave, 9), {signalWave, gapWave},
         "Gap unreadable"},
        {"seven signal waves", zx81, Signal().Add(bitColours[7], signalWave, 4),
         {signalWave, signalWave, signalWave, gapWave}, "Gap unreadable"},
        {"a gap wave where the third bit is due", zx81, twoBits, {gapWave, signalWave, signalWave, signalWave},
         "Data bit unreadable"},
        {"three signal waves and a long one", zx81, twoBits, {signalWave, signalWave, signalWave, 20, signalWave},
         "Data bit unreadable"},
    });
}

TEST(ZX81Cassettes, RangesAreCheckedAndAFailedPaintingLeavesNoRunsBehind)
{
    const Signal signal = BytesSignal({0x69, 0x96});
    const PulseListStore store(signal.pulses, rate);
    // Two bytes of mixed 1s and 0s give both bit lengths and both gap forms.
    ExpectRangesChecked(Proxy::CouplePulsesZX81, signal.Points());
    ExpectCleanDecodingAfterAFailedPainting(Proxy::CouplePulsesZX81, signal);
}

TEST(ZX81Cassettes, OddAndEmptyRangesPaintNothing)
{
    const PulseList oneByte = BytesSignal({0x80}).pulses;
    // A range must hold an even, non-zero number of pulses: {0, 3} and {1, 2} hold three and one,
    // and {4, 4} holds none.
    ExpectRefused(Proxy::CouplePulsesZX81, rate,
                  {
                      {"odd", oneByte, {0, 3}, "Not an even quantity of pulses"},
                      {"one pulse", oneByte, {1, 2}, "Not an even quantity of pulses"},
                      {"empty", oneByte, {4, 4}, "No pulses in range"},
                  });
}

TEST(ZX81Cassettes, TheSignalWaveLengthFollowsTheSamplingRate)
{
    // 0.3 ms and 1.3 ms at 22050 Hz: waves of 6.6 and 28.7 samples.
    Signal signal;
    // At 22050 Hz, signal waves of 6 and 7 samples and gaps of 28 and 29 are all accepted.
    signal.Add(bitColours[7], 7, 4).Add(gapYellow, {28}).Add(bitColours[6], 6, 9).Add(gapYellow, {29});
    const PulseListStore store(signal.pulses, 22050);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesZX81, store), "");
    ExpectPainted(signal.runs);
    // At 44100 Hz the same waves are about half the 13-sample signal wave, so a data bit is
    // refused.
    const PulseListStore tooFast(signal.pulses, 44100);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesZX81, tooFast), "Data bit unreadable");
}

} // namespace
