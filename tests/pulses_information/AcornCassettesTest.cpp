/*
 * Tests the pulse couplings of six tone-keyed cassette formats. Each test builds a recording wave
 * by wave and colours every run the way the coupling is expected to paint it. The Format table
 * gives the wave counts that set each format apart, AddByte lays one byte down in those terms, and
 * the tests pass the result either to a CSW file that is written and reopened or straight to a
 * pulse store. Each test then checks the returned text and the painted runs, and where bytes are
 * read back, that the bit colours spell the bytes that were written.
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

// Samples per second of every store and file built in these tests.
constexpr std::int32_t rate = 44100;
// 1200 Hz and 2400 Hz at 44100 Hz.
constexpr std::int32_t longWave = 36;
// Half of longWave, so a 1 bit of twice as many short waves lasts as long as a 0 bit of long
// waves.
constexpr std::int32_t shortWave = 18;

// Recording rules of one format. unitWaves is the count of long waves in a 0 bit and in the start
// bit, and a 1 bit is twice that many short waves. When dragon is set, a 1 bit is unitWaves short
// waves and there is neither a start bit nor stop waves.
struct Format {
    const char* name;
    Coupling couple;
    int unitWaves;
    int stopWaves; // short waves after the data bits
    bool dragon;
};

// Under KCS a byte is 4 long start waves, then per bit either 4 long or 8 short waves, then 8
// short stop waves: ten runs in all.
const Format kcs{"KCS", Proxy::CouplePulsesKCS, 4, 8, false};
const Format bbc1200{"BBC1200", Proxy::CouplePulsesBBC1200, 1, 2, false};
const Format atom300{"Atom300", Proxy::CouplePulsesAtom300, 4, 9, false};
const Format atom1200{"Atom1200", Proxy::CouplePulsesAtom1200, 1, 3, false};
const Format msx{"MSX", Proxy::CouplePulsesMSX, 1, 4, false};
const Format dragon{"Dragon", Proxy::CouplePulsesDragon, 1, 0, true};
const Format formats[] = {kcs, bbc1200, atom300, atom1200, msx, dragon};

// count waves about length, alternately wobble shorter and longer.
PulseList Waves(std::int32_t length, int count, std::int32_t wobble)
{
    PulseList waves;
    for (int i = 0; i < count; ++i) {
        // Even indices get length - wobble and odd ones length + wobble, so Waves(36, 4, 1) gives
        // 35, 37, 35, 37, and an even count keeps the mean at length.
        waves.push_back(i % 2 == 0 ? length - wobble : length + wobble);
    }
    return waves;
}

// The byte as the format records it, least significant bit first.
void AddByte(Signal& signal, const Format& format, std::uint8_t byte, std::int32_t wobble = 0, bool stopBits = true)
{
    const int unit = format.unitWaves;
    // Dragon bytes begin directly with bit 0; the other formats begin with a white start bit of
    // unit long waves.
    if (!format.dragon) {
        signal.Add(white, Waves(longWave, unit, wobble));
    }
    for (int weight = 0; weight < 8; ++weight) {
        if ((byte >> weight) & 1) {
            // With unit 4 a 1 bit is eight short waves of 18 samples, 144 samples, the same time
            // as the four 36-sample waves of a 0 bit.
            signal.Add(bitColours[weight], Waves(shortWave, format.dragon ? unit : 2 * unit, wobble));
        } else {
            signal.Add(bitColours[weight], Waves(longWave, unit, wobble));
        }
    }
    // With stopBits false, a test can supply its own stop waves as an uncoloured tail.
    if (!format.dragon && stopBits) {
        signal.Add(black, Waves(shortWave, format.stopWaves, wobble));
    }
}

// Every byte gets the same wobble, and the runs added are those a coupling should paint over the
// whole signal.
Signal BytesSignal(const Format& format, const std::vector<std::uint8_t>& bytes, std::int32_t wobble = 0)
{
    Signal signal;
    for (const auto byte : bytes) {
        AddByte(signal, format, byte, wobble);
    }
    return signal;
}

Signal ByteWithoutStopBits(const Format& format, std::uint8_t byte)
{
    Signal signal;
    AddByte(signal, format, byte, 0, false);
    return signal;
}

// A short wave is a 1.
int ShortWaveIsOne(const PulseList& pulses, std::size_t first, std::size_t)
{
    // The threshold is (36 + 18) / 2 = 27 samples, so a wobbled short wave of 17 or 19 reads as 1
    // and a long wave of 35 or 37 reads as 0; the third argument is ignored.
    return WaveAt(pulses, first) < (longWave + shortWave) / 2 ? 1 : 0;
}

class AcornCassettesFile : public OpenedFile_ns::OpeningTest {};

TEST_F(AcornCassettesFile, EachFormatDecodesItsRecordingAndItsBytesComeBackFromTheColours)
{
    const std::vector<std::uint8_t> bytes{0xA5, 0x3C, 0x00, 0xFF, 0x81};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // A wobble of 1 checks that waves one sample off their nominal length still decode.
        const Signal signal = BytesSignal(format, bytes, 1);
        // A leader tone before the selected range and a long pulse after it.
        Signal file = Signal().AddUncoloured(shortWave, 40);
        // The point where the coded signal starts, after the leader's points; it offsets both the
        // coupled range and the expected runs.
        const std::uint32_t first = file.Points();
        file.pulses.insert(file.pulses.end(), signal.pulses.begin(), signal.pulses.end());
        file.pulses.push_back(5000);
        const TestSupport_ns::Pulses filePulses(file.pulses.begin(), file.pulses.end());
        ASSERT_EQ(WriteAndOpen(std::string(format.name) + ".csw",
                               TestSupport_ns::CSW2File(filePulses, TestSupport_ns::cswZRLE, rate).Build()),
                  "");
        ClearBars(file.Points());
        // The coupled range is [first, first + signal.Points()), so neither the leader nor the
        // final 5000-sample pulse is decoded.
        EXPECT_STREQ(format.couple({first, first + signal.Points()}), "");
        ExpectPainted(signal.runs, first);
        // BytesOfBars scans the pulses of the whole file from point 0 and must give exactly the
        // written bytes, so the uncoloured leader and tail add none.
        EXPECT_EQ(BytesOfBars(Program().barColours, file.pulses, 0, ShortWaveIsOne), bytes);
    }
}

TEST(AcornCassettes, KCSBytesAreStartBitEightDataBitsAndStopBits)
{
    const Signal signal = BytesSignal(kcs, {0x01, 0xFE});
    const PulseListStore store(signal.pulses, rate);
    EXPECT_EQ(DecodeAll(kcs.couple, store), "");
    // Each byte is a start run, eight bit runs and a stop run, so two bytes give 20 runs; the
    // lengths count two points per wave.
    ASSERT_EQ(signal.runs.size(), 20u);
    EXPECT_EQ(signal.runs[0].length, 8u);  // white, four long waves
    EXPECT_EQ(signal.runs[1].length, 16u); // bit 0 of 0x01, eight short waves
    EXPECT_EQ(signal.runs[2].length, 8u);  // bit 1, four long waves
    // Run 9 is the stop run of the first byte, 0x01.
    EXPECT_EQ(signal.runs[9].length, 16u); // black, eight short waves
    ExpectPainted(signal.runs);
}

TEST(AcornCassettes, RunningOutOfWavesEndsTheDecodingWithoutFailure)
{
    // Each case decodes its signal followed by the uncoloured tail in its fourth field and expects
    // the empty text. The KCS tail ends in a 30-sample wave, which is neither short nor long; the
    // Dragon case adds four bits of a second byte, and the MSX tail holds three of the four stop
    // waves.
    ExpectDecodings(rate, {
        {"3 waves after two KCS bytes", kcs.couple, BytesSignal(kcs, {0x5A, 0xC3}), {shortWave, longWave, 30}, ""},
        {"BBC1200 start bit and 3 data bits", bbc1200.couple,
         Signal().Add(white, {longWave}).Add(bitColours[0], {shortWave, shortWave}).Add(bitColours[1], {longWave})
             .Add(bitColours[2], {longWave}),
         {}, ""},
        {"BBC1200 one short wave where a data bit is due", bbc1200.couple,
         BytesSignal(bbc1200, {0x0F}).Add(white, {longWave}).Add(bitColours[0], {longWave}), {shortWave}, ""},
        {"Dragon, 12 waves", dragon.couple,
         BytesSignal(dragon, {0x96})
             .Add(bitColours[0], {longWave})
             .Add(bitColours[1], {shortWave})
             .Add(bitColours[2], {shortWave})
             .Add(bitColours[3], {longWave}),
         {}, ""},
        {"MSX, 3 of the 4 stop waves", msx.couple, ByteWithoutStopBits(msx, 0x01), {shortWave, shortWave, shortWave},
         ""},
    });
}

TEST(AcornCassettes, AFailurePaintsWhatWasReadBeforeIt)
{
    // Each tail makes the named part fail. The case expects that failure text and the signal's
    // runs still painted; the Atom1200 tail makes the third of its three stop waves long.
    ExpectDecodings(rate, {
        {"4 short waves after two KCS bytes", kcs.couple, BytesSignal(kcs, {0x00, 0xFF}),
         {shortWave, shortWave, shortWave, shortWave}, "Start bit unreadable"},
        {"a short and a long wave where a 1200 baud bit is due", bbc1200.couple,
         BytesSignal(bbc1200, {0x0F}).Add(white, {longWave}).Add(bitColours[0], {longWave}),
         {shortWave, longWave, longWave}, "Data bit unreadable"},
        {"a long wave among the KCS stop waves", kcs.couple, ByteWithoutStopBits(kcs, 0xF0),
         {shortWave, shortWave, shortWave, longWave, shortWave, shortWave, shortWave, shortWave},
         "Stop bit unreadable"},
        {"the extra Atom stop wave long", atom1200.couple, ByteWithoutStopBits(atom1200, 0x42),
         {shortWave, shortWave, longWave}, "Stop bit unreadable"},
    });
}

TEST(AcornCassettes, RangesAreCheckedAndAFailedPaintingLeavesNoRunsBehind)
{
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // 0x69 and 0x96 differ in every bit, so every bit weight is recorded both as a 0 and as a
        // 1 in every format.
        const Signal signal = BytesSignal(format, {0x69, 0x96});
        const PulseListStore store(signal.pulses, rate);
        ExpectRangesChecked(format.couple, signal.Points());
        ExpectCleanDecodingAfterAFailedPainting(format.couple, signal);
    }
}

TEST(AcornCassettes, RangesThatCannotBeDecodedPaintNothing)
{
    // 40 long waves, 80 points.
    const PulseList oneLength = Signal().AddUncoloured(longWave, 40).pulses;
    // 20 short waves, 20 long waves and one 200-sample wave: 41 waves, 82 points.
    const PulseList tooLong =
        Signal().AddUncoloured(shortWave, 20).AddUncoloured(longWave, 20).AddUncoloured(200, 1).pulses;
    const PulseList twoBytes = BytesSignal(bbc1200, {0x12, 0x34}).pulses;
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // Ranges are in points: {0, 3} and {1, 4} hold three points each, and {2, 2} holds none.
        // Every format is expected to refuse each range with the same text.
        ExpectRefused(format.couple, rate,
                      {
                          {"odd", twoBytes, {0, 3}, "Not an even quantity of pulses"},
                          {"odd from an odd point", twoBytes, {1, 4}, "Not an even quantity of pulses"},
                          {"empty", twoBytes, {2, 2}, "No pulses in range"},
                          {"one wave length", oneLength, {0, 80}, "2 distinct wave lengths not found"},
                          {"a wave too long", tooLong, {0, 82}, "A wavelength is too big to be analysed"},
                      });
    }
}

} // namespace
