/*
 * Tests the Commodore pulse coupling on recordings built by Recording. Recording lays down start
 * marks, data-bit pairs, odd parity pairs and end marks with a wobble, colouring each part as the
 * coupling should paint it. The round trips write a recording as a TAP or CSW file, reopen it,
 * couple the whole range and read the bytes back from the bar colours through BytesOfColours. The
 * other tests decode straight from a pulse store, after two prefix bytes. They check where
 * decoding stops quietly, which failure text each malformed tail gives, and which ranges are
 * refused.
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

// The three wave lengths of one recording.
struct Lengths {
    // wobble is added to or taken from successive waves in turn.
    std::int32_t shortWave, mediumWave, longWave, wobble;
};

// Commodore 64 waves in clock cycles at 985248 Hz, and about the same at 44100 Hz.
constexpr Lengths tapLengths{384, 528, 688, 4};
// Lengths in samples for the CSW recordings.
constexpr Lengths cswLengths{17, 24, 31, 1};

// Builds a Commodore signal part by part: the chainable Add methods append coloured runs to
// signal, and all waves share one wobble counter.
class Recording {
public:
    explicit Recording(const Lengths& lengths) : lengths(lengths) {}

    // Each call advances the shared counter, so the wobble follows the order in which waves are
    // made, whatever their length.
    std::int32_t Short() { return Wobbled(lengths.shortWave); }
    std::int32_t Medium() { return Wobbled(lengths.mediumWave); }
    std::int32_t Long() { return Wobbled(lengths.longWave); }

    // A 0 bit is a short wave then a medium one, and a 1 bit is medium then short. A braced list
    // evaluates its calls left to right, so the wobble order follows the wave order.
    void AddZeroPair(TColor colour) { signal.Add(colour, {Short(), Medium()}); }
    void AddOnePair(TColor colour) { signal.Add(colour, {Medium(), Short()}); }

    // A byte as the Commodore ROM writes it: the start mark, the eight data bits least significant
    // first, and the odd parity bit.
    Recording& AddByte(std::uint8_t byte)
    {
        AddStartMark();
        AddDataBits(byte, 8);
        int ones = 0;
        for (int weight = 0; weight < 8; ++weight) {
            ones += (byte >> weight) & 1;
        }
        // Odd parity: the parity pair makes the count of 1s, parity included, odd. So 0x00 and
        // 0xFF, with 0 and 8 ones, get a 1 pair, and 0x01 gets a 0 pair.
        if (ones % 2 == 0) {
            AddOnePair(parityGreen);
        } else {
            AddZeroPair(parityGreen);
        }
        return *this;
    }
    Recording& AddStartMark()
    {
        // The start mark is a long wave followed by a medium wave.
        signal.Add(white, {Long(), Medium()});
        return *this;
    }
    // The first bits of the byte on tape, from bit 0 up.
    Recording& AddDataBits(std::uint8_t byte, int bits)
    {
        // With bits below 8, a test can leave a byte cut short.
        for (int weight = 0; weight < bits; ++weight) {
            if ((byte >> weight) & 1) {
                AddOnePair(bitColours[weight]);
            } else {
                AddZeroPair(bitColours[weight]);
            }
        }
        return *this;
    }
    Recording& AddEndMark()
    {
        // The end mark is a single long wave.
        signal.Add(endMarkBlue, {Long()});
        return *this;
    }

    // Public so that tests can take the signal or add runs to it directly.
    Signal signal;

private:
    // Alternately a little longer and a little shorter.
    std::int32_t Wobbled(std::int32_t length)
    {
        // The counter is incremented first, so the first wave is length + wobble and the second
        // length - wobble. A recording that starts with a 0 pair under cswLengths gives 18, then
        // 23.
        return ++waves % 2 == 0 ? length - lengths.wobble : length + lengths.wobble;
    }

    Lengths lengths;
    int waves = 0;
};

Recording BytesRecording(const Lengths& lengths, const std::vector<std::uint8_t>& bytes)
{
    Recording recording(lengths);
    for (const auto byte : bytes) {
        recording.AddByte(byte);
    }
    return recording;
}

// The bytes that the bit colours of the bars spell by their weights, a bit being 1 when its pair
// starts with a medium wave.
std::vector<std::uint8_t> BytesOfColours(const Lengths& lengths, const PulseList& pulses)
{
    // The threshold lies between short and medium: (17 + 24) / 2 = 20 samples for CSW and (384 +
    // 528) / 2 = 456 cycles for TAP. A pair whose first wave is medium reads as 1.
    const auto mediumIsOne = [&lengths](const PulseList& waves, std::size_t first, std::size_t) {
        return WaveAt(waves, first) > (lengths.shortWave + lengths.mediumWave) / 2 ? 1 : 0;
    };
    return BytesOfBars(Program().barColours, pulses, 0, mediumIsOne);
}

class CommodoreCassettesFile : public OpenedFile_ns::OpeningTest {
protected:
    // Writes and opens the file, clears the bars, couples [0, signal.Points()), then expects the
    // empty text, the signal's runs painted from point 0, and the bytes back from the colours.
    void ExpectRoundTrip(const Lengths& lengths, const std::string& name, const TestSupport_ns::Bytes& file,
                         const Signal& signal, const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_EQ(WriteAndOpen(name, file), "");
        ClearBars(signal.Points());
        EXPECT_STREQ(Proxy::CouplePulsesCommodore({0, signal.Points()}), "");
        ExpectPainted(signal.runs);
        EXPECT_EQ(BytesOfColours(lengths, signal.pulses), bytes);
    }
};

const std::vector<std::uint8_t> sourceBytes{0xA5, 0x3C, 0x00, 0xFF, 0x81, 0x7E, 0x01, 0x80, 0x12, 0xC8};

TEST_F(CommodoreCassettesFile, ATAPRecordingDecodesAndItsBytesComeBackFromTheColours)
{
    // An end mark follows the ten bytes.
    const Signal signal = BytesRecording(tapLengths, sourceBytes).AddEndMark().signal;
    const TestSupport_ns::Pulses filePulses(signal.pulses.begin(), signal.pulses.end());
    ExpectRoundTrip(tapLengths, "c64.tap", TestSupport_ns::TAPFileOf(1, filePulses).Build(), signal, sourceBytes);
    // A TAP file reports the 985248 Hz clock as its sampling rate.
    EXPECT_EQ(FileInformation_ns::fileInformation->GetSamplingRate(), 985248);
}

TEST_F(CommodoreCassettesFile, ACSWRecordingDecodesAndItsBytesComeBackFromTheColours)
{
    // No end mark here, so the range ends right after a parity pair.
    const Signal signal = BytesRecording(cswLengths, sourceBytes).signal;
    const TestSupport_ns::Pulses filePulses(signal.pulses.begin(), signal.pulses.end());
    ExpectRoundTrip(cswLengths, "c64.csw", TestSupport_ns::CSW2File(filePulses).Build(), signal, sourceBytes);
}

constexpr std::int32_t rate = 44100;

// Two bytes before the byte under test, so that each wave length occurs often enough to form a
// group.
Recording Prefixed()
{
    // 0x00 gives mostly short-then-medium pairs and 0xFF medium-then-short pairs, and each byte
    // adds a long start wave.
    return BytesRecording(cswLengths, {0x00, 0xFF});
}

TEST(CommodoreCassettes, TheEndOfTheRange)
{
    const Coupling commodore = Proxy::CouplePulsesCommodore;
    Recording mediumEndMark = Prefixed().AddByte(0x00);
    // This end mark is the unwobbled medium length taken straight from cswLengths.
    mediumEndMark.signal.Add(endMarkBlue, {cswLengths.mediumWave});
    // Each case must end with the empty text: after a full byte, at a long or medium end mark,
    // after five data pairs, or where a one-wave tail leaves a data or parity pair unfinished.
    ExpectDecodings(rate, {
        {"after a parity pair", commodore, Prefixed().AddByte(0x00).signal, {}, ""},
        {"a long end mark", commodore, Prefixed().AddByte(0x00).AddEndMark().signal, {}, ""},
        {"a medium end mark", commodore, mediumEndMark.signal, {}, ""},
        {"after the fifth data pair", commodore, Prefixed().AddStartMark().AddDataBits(0x96, 5).signal, {}, ""},
        {"a single wave where a data pair is due", commodore, Prefixed().AddStartMark().AddDataBits(0x96, 3).signal,
         {cswLengths.shortWave}, ""},
        {"a single wave where the parity pair is due", commodore,
         Prefixed().AddStartMark().AddDataBits(0x96, 8).signal, {cswLengths.mediumWave}, ""},
    });
}

TEST(CommodoreCassettes, AByteIsAStartMarkEightDataPairsAndAParityPair)
{
    Signal signal = Prefixed().AddByte(0x00).signal;
    // Each prefix byte is ten runs: the start mark, eight data pairs and the parity pair.
    const std::size_t prefixRuns = 2 * 10;
    ASSERT_EQ(signal.runs.size(), prefixRuns + 10);
    EXPECT_EQ(signal.runs[prefixRuns].colour, white);
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_EQ(signal.runs[prefixRuns + 1 + bit].colour, bitColours[bit]);
    }
    EXPECT_EQ(signal.runs[prefixRuns + 9].colour, parityGreen);
    const PulseListStore store(signal.pulses, rate);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesCommodore, store), "");
    ExpectPainted(signal.runs);
}

TEST(CommodoreCassettes, TheFirstDataPairOnTapeIsBitZero)
{
    const auto s = cswLengths.shortWave;
    const auto m = cswLengths.mediumWave;
    const auto l = cswLengths.longWave;
    // The byte 0x01 wave by wave: the start mark, a 1 pair, seven 0 pairs, and a 0 pair for parity.
    Signal signal = Prefixed().signal;
    // Unwobbled waves: bit 0 of 0x01 is a 1 pair, medium then short.
    signal.Add(white, {l, m}).Add(bitColours[0], {m, s});
    for (int weight = 1; weight < 8; ++weight) {
        signal.Add(bitColours[weight], {s, m});
    }
    // 0x01 already has one set bit, an odd count, so its parity is a 0 pair.
    signal.Add(parityGreen, {s, m});
    const PulseListStore store(signal.pulses, rate);
    EXPECT_EQ(DecodeAll(Proxy::CouplePulsesCommodore, store), "");
    ExpectPainted(signal.runs);
    // The prefix bytes 0x00 and 0xFF are read back ahead of 0x01.
    EXPECT_EQ(BytesOfColours(cswLengths, signal.pulses), (std::vector<std::uint8_t>{0x00, 0xFF, 0x01}));
}

TEST(CommodoreCassettes, AFailurePaintsWhatWasReadBeforeIt)
{
    const Coupling commodore = Proxy::CouplePulsesCommodore;
    const auto s = cswLengths.shortWave;
    const auto m = cswLengths.mediumWave;
    const auto l = cswLengths.longWave;
    // 0x80 has one set bit and so needs a 0 pair, making the 1 pair {m, s} fail; 0x81 has two and
    // needs a 1 pair, so {s, m} fails. After a complete byte, a single short wave fails as an end
    // mark, whereas in TheEndOfTheRange a single short wave where a data pair is due ends quietly.
    ExpectDecodings(rate, {
        {"a long and a short wave where a byte starts", commodore, Prefixed().signal, {l, s, s, m},
         "Byte start mark unreadable"},
        {"a medium and a medium wave where a byte starts", commodore, Prefixed().signal, {m, m},
         "Byte start mark unreadable"},
        {"two short waves where a data bit is due", commodore, Prefixed().AddStartMark().AddDataBits(0x02, 2).signal,
         {s, s, m, s}, "Data bit unreadable"},
        {"the 1 pair after a byte of one set bit", commodore,
         Prefixed().AddStartMark().AddDataBits(0x80, 8).signal, {m, s}, "Parity bit unreadable"},
        {"the 0 pair after a byte of two set bits", commodore,
         Prefixed().AddStartMark().AddDataBits(0x81, 8).signal, {s, m}, "Parity bit unreadable"},
        {"no pair where the parity bit is due", commodore, Prefixed().AddStartMark().AddDataBits(0x00, 8).signal,
         {l, l}, "Parity bit unreadable"},
        {"a short wave as the end mark", commodore, Prefixed().AddByte(0x00).signal, {s},
         "Data end mark unreadable"},
    });
}

TEST(CommodoreCassettes, RangesAreCheckedAndAFailedPaintingLeavesNoRunsBehind)
{
    const Signal signal = Prefixed().AddByte(0x69).signal;
    const PulseListStore store(signal.pulses, rate);
    ExpectRangesChecked(Proxy::CouplePulsesCommodore, signal.Points());
    ExpectCleanDecodingAfterAFailedPainting(Proxy::CouplePulsesCommodore, signal);
}

TEST(CommodoreCassettes, RangesThatCannotBeDecodedPaintNothing)
{
    // 40 long waves, 80 points; twoLengths below is 80 waves, 160 points.
    const PulseList oneLength = Signal().AddUncoloured(cswLengths.longWave, 40).pulses;
    const PulseList twoLengths =
        Signal().AddUncoloured(cswLengths.longWave, 40).AddUncoloured(cswLengths.shortWave, 40).pulses;
    const PulseList bytes = Prefixed().signal.pulses;
    // 61 waves, the last one 200 samples long, so the range {0, 2 * 61} covers them all.
    const PulseList tooLong = Signal()
                                  .AddUncoloured(cswLengths.shortWave, 20)
                                  .AddUncoloured(cswLengths.mediumWave, 20)
                                  .AddUncoloured(cswLengths.longWave, 20)
                                  .AddUncoloured(200, 1)
                                  .pulses;
    // {0, 5} holds five points and {6, 6} none.
    ExpectRefused(Proxy::CouplePulsesCommodore, rate,
                  {
                      {"odd", bytes, {0, 5}, "Not an even quantity of pulses"},
                      {"empty", bytes, {6, 6}, "No pulses in range"},
                      {"one wave length", oneLength, {0, 80}, "3 distinct wave lengths not found"},
                      {"two wave lengths", twoLengths, {0, 160}, "3 distinct wave lengths not found"},
                      {"a wave too long", tooLong, {0, 2 * 61}, "A wavelength is too big to be analysed"},
                  });
}

} // namespace
