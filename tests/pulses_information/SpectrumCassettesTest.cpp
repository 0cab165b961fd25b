/*
 * Checks Spectrum-style cassette decoding, in which each wave is one bit, short for 0 and long for
 * 1. Pulses built from known bytes are written as a CSW file and opened, then the coupling exports
 * colour each wave by its bit weight, bit 7 first or bit 0 first, and the bytes are read back from
 * those colours. The section reader then takes the coloured data and the gap after it and gives
 * the bytes, the bits used in the last byte, the short and long wave means and a pause in
 * milliseconds. Hand-coloured stores check that ranges coloured any other way are refused.
 */
#include "ColourFixtures.h"
#include "WaveFixtures.h"
#include "file_information/OpenedFile.h"
#include "file_information/GetTStatesPerSample.h"
#include "pulses_information/DataBlockTiming.h"
#include "pulses_information/SpectrumCassettes.h"
#include "support/PulseListStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using ColourFixtures_ns::BitWeightOf;
using ColourFixtures_ns::WaveRuns;
using FakeProgram_ns::Program;
using PulsesInformation_ns::MeanWaveValuesData;
using PulsesInformation_ns::SpecificComputers_ns::spectrumCassettes;
using PulsesInformation_ns::SpecificComputers_ns::SpectrumDataAndGapSectionAnalysed;
using TestSupport_ns::CSW2File;
using TestSupport_ns::Pulses;
using WaveFixtures_ns::ThrownText;
using Bytes = std::vector<std::uint8_t>;
using Range = FileInformation_ns::FileInformationTypes::PulsesRange;
namespace Proxy = PulsesInformation_ns::PulseColourSettingProxy;

// The text given when a range is not coloured as data followed by a gap.
constexpr const char* notColourCoded = "Pulses are not colour coded correctly for this";

// The two pulse lengths of one wave, in samples.
struct Wave {
    std::uint32_t first;
    std::uint32_t second;
};

// At 44100 Hz, near a Spectrum's 0 and 1 bits.
constexpr Wave zeroWave{10, 11};
// A 1 wave lasts 43 samples and a 0 wave 21, so 32 falls between them.
constexpr Wave oneWave{21, 22};

// One wave a bit, eight bits a byte, most or least significant bit first.
Pulses PulsesOfBytes(const Bytes& bytes, bool mostSignificantFirst, Wave zero = zeroWave, Wave one = oneWave)
{
    // 0xA5 most significant bit first gives 1, 0, 1, 0, 0, 1, 0, 1: waves long, short, long, and
    // so on.
    Pulses pulses;
    for (const auto byte : bytes) {
        for (int i = 0; i < 8; ++i) {
            const int bit = mostSignificantFirst ? 7 - i : i;
            const Wave wave = ((byte >> bit) & 1) != 0 ? one : zero;
            pulses.push_back(wave.first);
            pulses.push_back(wave.second);
        }
    }
    return pulses;
}

// The bytes rebuilt from the coloured bars: the colour gives each wave's bit weight, its length
// (longer than threshold) the bit's value; a new byte starts at the wave of the first weight.
Bytes BytesFromColours(std::uint32_t firstPoint, std::uint32_t endPoint, int firstWeight, std::int32_t threshold)
{
    // Each wave starts a new byte when its weight is firstWeight and sets that weight's bit when
    // it is longer than threshold; both pulses of a wave must share one colour.
    Bytes bytes;
    const auto& store = OpenedFile_ns::Store();
    for (std::uint32_t point = firstPoint; point + 1 < endPoint; point += 2) {
        const int weight = BitWeightOf(Program().barColours.at(point));
        EXPECT_EQ(Program().barColours.at(point + 1), Program().barColours.at(point)) << point;
        // BitWeightOf gives a negative weight for a colour outside the eight, and reading stops
        // there.
        if (weight < 0) {
            ADD_FAILURE() << "not a bit colour at " << point;
            return bytes;
        }
        if (weight == firstWeight) {
            bytes.push_back(0);
        }
        if (store.GetWaveLength(point) > threshold) {
            bytes.back() = static_cast<std::uint8_t>(bytes.back() | (1 << weight));
        }
    }
    return bytes;
}

class SpectrumCoupling : public OpenedFile_ns::OpeningTest {
protected:
    void Open(const Pulses& pulses, std::uint32_t rate = 44100)
    {
        // Writes the pulses as an RLE CSW2 file and opens it; any opening error ends the test.
        ASSERT_EQ(WriteAndOpen("tape.csw", CSW2File(pulses, TestSupport_ns::cswRLE, rate).Build()), "");
    }

    // The number of pulses in the opened file.
    std::uint32_t Points() const { return OpenedFile_ns::Store().GetNumberOfPulses(); }
};

const Bytes sourceBytes{0xA5, 0x3C, 0x00, 0xFF, 0x81};

// Five bytes are 40 waves, coloured in one sequence from point 0 with weights starting at 7.
TEST_F(SpectrumCoupling, Bit7FirstColoursEveryWaveAndTheBytesComeBack)
{
    Open(PulsesOfBytes(sourceBytes, true));
    EXPECT_STREQ(Proxy::CouplePulsesSpectrum({0, Points()}), "");
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].startPoint, 0u);
    EXPECT_EQ(Program().colourSequences[0].runs, WaveRuns(sourceBytes.size() * 8, 7, false));
    EXPECT_EQ(BytesFromColours(0, Points(), 7, 32), sourceBytes);
}

TEST_F(SpectrumCoupling, Bit0FirstColoursEveryWaveAndTheBytesComeBack)
{
    Open(PulsesOfBytes(sourceBytes, false));
    EXPECT_STREQ(Proxy::CouplePulsesEnterprise({0, Points()}), "");
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].runs, WaveRuns(sourceBytes.size() * 8, 0, true));
    EXPECT_EQ(BytesFromColours(0, Points(), 0, 32), sourceBytes);
}

// Points 0 and 1 are long leading pulses, 2 to 19 hold nine waves and 20 is a trailing pulse. The
// ninth wave, at points 18 and 19, takes weight 7 again, and the points outside the range keep
// their colour.
TEST_F(SpectrumCoupling, ARangeInsideTheFileIsColouredFromItsFirstPoint)
{
    // Nine waves: the colours do not look for bytes, they start again every eight waves.
    Pulses pulses{500, 500};
    const auto data = PulsesOfBytes({0x5A, 0x80}, true);
    pulses.insert(pulses.end(), data.begin(), data.begin() + 18);
    pulses.push_back(700);
    Open(pulses);
    EXPECT_STREQ(Proxy::CouplePulsesSpectrum({2, 20}), "");
    const auto red = PulsesInformation_ns::mostSignificantBitColour;
    EXPECT_EQ(Program().colourSequences.at(0).startPoint, 2u);
    EXPECT_EQ(Program().colourSequences.at(0).runs, WaveRuns(9, 7, false));
    EXPECT_EQ(Program().barColours[18], red);
    EXPECT_EQ(Program().barColours[1], FakeProgram_ns::newBarColour);
    EXPECT_EQ(Program().barColours[20], FakeProgram_ns::newBarColour);
}

// 0xFF alone is all long waves, so points 32 to 48 hold one wave length only. The file has 48
// points, so an end of 49 is past it. Both exports give the same text for each fault.
TEST_F(SpectrumCoupling, FailuresColourNothing)
{
    Pulses pulses = PulsesOfBytes({0x0F, 0xF0}, true);
    const auto oneGroup = PulsesOfBytes({0xFF}, true);
    pulses.insert(pulses.end(), oneGroup.begin(), oneGroup.end());
    Open(pulses); // points 0-31 two groups, 32-47 one group
    const std::vector<std::pair<Range, const char*>> failures{
        {{0, 31}, "Not an even quantity of pulses"},
        {{5, 5}, "No pulses in range"},
        {{32, 48}, "2 distinct wave lengths not found"},
        {{6, 4}, "Not a range"},
        {{0, 49}, "Point not in the file range"},
    };
    for (const auto& [range, text] : failures) {
        EXPECT_STREQ(Proxy::CouplePulsesSpectrum(range), text);
        EXPECT_STREQ(Proxy::CouplePulsesEnterprise(range), text);
    }
    EXPECT_TRUE(Program().colourSequences.empty());
    EXPECT_EQ(Program().barColours, std::vector<TColor>(48, FakeProgram_ns::newBarColour));
}

// The hook throws an int once; the export turns that into its unknown-error text. The retry from
// point 16, the second byte, is the only sequence recorded, covering the last four bytes.
TEST_F(SpectrumCoupling, AProgramFailingOnceWithAnUnknownErrorLeavesNothingForTheNextDecoding)
{
    Open(PulsesOfBytes(sourceBytes, true));
    bool failOnce = true;
    Program().onSetColourSequenceToPoints = [&] {
        if (failOnce) {
            failOnce = false;
            throw 1;
        }
    };
    EXPECT_STREQ(Proxy::CouplePulsesSpectrum({0, Points()}), "Unexpected error of unknown kind");
    EXPECT_STREQ(Proxy::CouplePulsesSpectrum({16, Points()}), "");
    ASSERT_EQ(Program().colourSequences.size(), 1u);
    EXPECT_EQ(Program().colourSequences[0].startPoint, 16u);
    EXPECT_EQ(Program().colourSequences[0].runs, WaveRuns((sourceBytes.size() - 1) * 8, 7, false));
}

// The pause as the timing rule gives it, worked out here from the file's figures.
std::int32_t ExpectedPause(double startSeconds, std::uint64_t zeros, std::uint64_t ones, double zeroMean,
                           double oneMean, std::int64_t recorded, double gapSeconds, double rate)
{
    const double k = 3500000.0 / rate;
    const double zeroPulse = std::round(zeroMean * k / 2);
    const double onePulse = std::round(oneMean * k / 2);
    const double played = 2 * (zeroPulse * zeros + onePulse * ones) / k;
    const double seconds = startSeconds + (recorded - played) / rate + gapSeconds;
    return static_cast<std::int32_t>(std::lround(seconds * 1000.0));
}

// Adds a section reading to the coupling fixture; its result and the two wave means stay as fields
// for the test to check.
class SectionReader : public SpectrumCoupling {
protected:
    // Colours the data as the coupling does, then reads data and gap back.
    void Read(Range data, std::uint32_t end, bool bit7First = true, double startSeconds = 0.0)
    {
        // The data is coloured first because the analyser reads the bars to tell weights and the
        // gap.
        const char* coupled = bit7First ? Proxy::CouplePulsesSpectrum(data) : Proxy::CouplePulsesEnterprise(data);
        ASSERT_STREQ(coupled, "");
        const auto& store = OpenedFile_ns::Store();
        const auto begin = store.GetPulseIterator(data.firstPoint);
        const auto last = store.GetPulsesBegin() + end;
        if (bit7First) {
            spectrumCassettes->AnalyseDataAndGapSection7To0(startSeconds, begin, last, result, shortWaves, longWaves);
        } else {
            spectrumCassettes->AnalyseDataAndGapSection0To7(startSeconds, begin, last, result, shortWaves, longWaves);
        }
    }

    SpectrumDataAndGapSectionAnalysed result;
    MeanWaveValuesData shortWaves{};
    MeanWaveValuesData longWaves{};
};

// Two 22050-sample pulses are one second of gap at 44100 Hz. The five bytes hold 18 one bits and
// 22 zero bits, which are the long and short wave counts.
TEST_F(SectionReader, ReadsTheBytesOfBothBitOrdersWithTheirPause)
{
    for (const bool bit7First : {true, false}) {
        // The data, then two gap pulses of half a second each.
        Pulses pulses = PulsesOfBytes(sourceBytes, bit7First);
        const auto data = static_cast<std::uint32_t>(pulses.size());
        pulses.insert(pulses.end(), {22050, 22050});
        Open(pulses);
        // The result is cleared because the loop reuses the same fixture for both bit orders.
        result = {};
        Read({0, data}, data + 2, bit7First, 0.25);
        // The reader builds each byte first wave first: bit 0 first data comes back mirrored.
        Bytes expected = sourceBytes;
        if (!bit7First) {
            for (auto& byte : expected) {
                std::uint8_t mirrored = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    mirrored = static_cast<std::uint8_t>(mirrored | (((byte >> bit) & 1) << (7 - bit)));
                }
                byte = mirrored;
            }
        }
        EXPECT_EQ(result.dataBytes, expected) << bit7First;
        EXPECT_EQ(result.usedBitsInLastByte, 8) << bit7First;
        EXPECT_DOUBLE_EQ(shortWaves.lengthInSamples, 21.0);
        EXPECT_DOUBLE_EQ(longWaves.lengthInSamples, 43.0);
        EXPECT_EQ(shortWaves.quantity, 22u);
        EXPECT_EQ(longWaves.quantity, 18u);
        EXPECT_EQ(result.pauseMilliseconds, ExpectedPause(0.25, 22, 18, 21.0, 43.0, 22 * 21 + 18 * 43, 1.0, 44100))
            << bit7First;
    }
}

TEST_F(SectionReader, ThePauseTakesWhatTheRecordedDataOutlastsThePlayedBlock)
{
    // At 100000 Hz a 0 bit plays as two pulses of round(3 x 35 / 2) = 53 T-states and a 1 bit
    // as two of 140: the block plays 220571.4 samples where the recording took 220000, so the
    // pause after the 1 s gap is 5.7 ms shorter.
    Pulses pulses;
    for (int i = 0; i < 20000; ++i) {
        pulses.insert(pulses.end(), {1, 2});
    }
    for (int i = 0; i < 20000; ++i) {
        pulses.insert(pulses.end(), {4, 4});
    }
    pulses.push_back(100000);
    Open(pulses, 100000);
    // The range ends at 80000, before the gap pulse; the section end of 80001 takes it in.
    Read({0, 80000}, 80001);
    EXPECT_EQ(result.pauseMilliseconds, 994);
    // 20000 short waves make 2500 zero bytes and the long ones 2500 0xFF bytes.
    ASSERT_EQ(result.dataBytes.size(), 5000u);
    EXPECT_EQ(result.dataBytes[0], 0x00);
    EXPECT_EQ(result.dataBytes[2499], 0x00);
    EXPECT_EQ(result.dataBytes[2500], 0xFF);
    EXPECT_EQ(result.dataBytes[4999], 0xFF);
    EXPECT_EQ(PulsesInformation_ns::DataBitPulseTStates(shortWaves), 53);
    EXPECT_EQ(PulsesInformation_ns::DataBitPulseTStates(longWaves), 140);
    EXPECT_NEAR(PulsesInformation_ns::DataTimingCorrectionSeconds(220000, shortWaves, 20000, longWaves, 20000),
                -0.0057143, 1e-7);
}

TEST_F(SectionReader, AHalfByteKeepsItsBitsInTheHighestPlaces)
{
    // 20 waves: 1010 0101, 1111 0000, 1001.
    Pulses pulses = PulsesOfBytes({0xA5, 0xF0, 0x90}, true);
    // 40 pulses are 20 waves, so the third byte keeps only its four high bits, 1001.
    pulses.resize(40);
    Open(pulses);
    Read({0, 40}, 40, true, 0.5);
    EXPECT_EQ(result.dataBytes, (Bytes{0xA5, 0xF0, 0x90}));
    EXPECT_EQ(result.usedBitsInLastByte, 4);
    // No gap: the pause is the start value and the correction alone.
    EXPECT_EQ(result.pauseMilliseconds, ExpectedPause(0.5, 11, 9, 21.0, 43.0, 11 * 21 + 9 * 43, 0.0, 44100));
}

// 0x83 is 1000 0011 bit 7 first.
TEST_F(SectionReader, ALongWaveIsAOneAndAShortWaveAZero)
{
    // long, short, short, short, short, short, long, long
    Open(PulsesOfBytes({0x83, 0x00}, true));
    Read({0, 32}, 32);
    EXPECT_EQ(result.dataBytes, (Bytes{0x83, 0x00}));
}

// Colours set by hand over a stand-in store, for the colour faults.
class SectionColours : public testing::Test {
protected:
    // Six waves of alternating 21 and 43 samples at 44100 Hz; the bars are set by each Analyse
    // call.
    SectionColours() : store({10, 11, 21, 22, 10, 11, 21, 22, 10, 11, 21, 22}, 44100)
    {
        FakeProgram_ns::Reset();
    }
    ~SectionColours() override { FakeProgram_ns::Reset(); }

    // Pads the colours to the pulse count with a filler colour so the fake has a bar for every
    // point, then returns any thrown text, empty when the analyser succeeds.
    std::string Analyse(const std::vector<TColor>& colours, std::uint32_t end, bool bit7First = true)
    {
        Program().barColours = colours;
        Program().barColours.resize(store.GetNumberOfPulses(), 0x123456);
        SpectrumDataAndGapSectionAnalysed result;
        MeanWaveValuesData shortWaves{};
        MeanWaveValuesData longWaves{};
        const auto begin = store.GetPulsesBegin();
        return ThrownText([&] {
            if (bit7First) {
                spectrumCassettes->AnalyseDataAndGapSection7To0(0.0, begin, begin + end, result, shortWaves, longWaves);
            } else {
                spectrumCassettes->AnalyseDataAndGapSection0To7(0.0, begin, begin + end, result, shortWaves, longWaves);
            }
        });
    }

    TestSupport_ns::PulseListStore store;
};

// Same values as the bit cycle's red, purple, fuchsia, blue and aqua: weights 7, 6 and 5, then 0
// and 1.
constexpr TColor red = 0x0000FF;
constexpr TColor purple = 0x800080;
constexpr TColor fuchsia = 0xFF00FF;
constexpr TColor blue = 0xFF0000;
constexpr TColor aqua = 0xFFFF00;
constexpr TColor gap = 0x00FFFF;

// Data must start at weight 7, or 0 for bit 0 first, keep each wave's two pulses one colour,
// follow the weight order, and be followed by gap only; a range of gap alone is refused too.
TEST_F(SectionColours, RangesNotColouredAsDataAndGapAreRefused)
{
    struct Case {
        const char* name;
        std::vector<TColor> colours;
        std::uint32_t end;
        bool bit7First;
    };
    const std::vector<Case> cases{
        {"empty range", {red, red}, 0, true},
        {"first wave not red", {purple, purple, fuchsia, fuchsia}, 4, true},
        {"first wave not blue", {red, red, purple, purple}, 4, false},
        {"only gap", {gap, gap, gap, gap}, 4, true},
        {"wave broken off", {red, red, purple, gap, gap, gap}, 6, true},
        {"colours out of order", {red, red, fuchsia, fuchsia, gap, gap}, 6, true},
        {"other colour before the gap", {red, red, purple, purple, 0xFFFFFF, gap}, 6, true},
        {"other colour inside the gap", {blue, blue, aqua, aqua, gap, gap, 0x000000, gap}, 8, false},
        {"data after the gap", {red, red, purple, purple, gap, gap, red, red}, 8, true},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(Analyse(entry.colours, entry.end, entry.bit7First), notColourCoded) << entry.name;
    }
}

// One wave gives a single length; six waves of two lengths coloured in order are accepted.
TEST_F(SectionColours, OneWaveGroupIsRefused)
{
    EXPECT_EQ(Analyse({red, red}, 2), "2 distinct wave lengths not found");
    std::vector<TColor> sixWaves;
    for (const auto& run : WaveRuns(6, 7, false)) {
        sixWaves.insert(sixWaves.end(), run.length, run.colour);
    }
    EXPECT_EQ(Analyse(sixWaves, 12), "");
}

// No fixture here, so the fake program is reset by hand before and after.
TEST(SectionReading, AWaveFarFromBothMeansIsUnreadableThoughItsColourIsRight)
{
    // Eleven waves of 21 and 43 samples, then one of 61.
    Pulses pulses;
    for (int i = 0; i < 11; ++i) {
        // Even i gives a 21-sample wave and odd i a 43-sample one, so the first eight waves read
        // 0101 0101.
        pulses.insert(pulses.end(), {i % 2 == 0 ? 10u : 21u, i % 2 == 0 ? 11u : 22u});
    }
    pulses.insert(pulses.end(), {30, 31});
    const TestSupport_ns::PulseListStore store(std::vector<std::int32_t>(pulses.begin(), pulses.end()), 44100);
    FakeProgram_ns::Reset();
    for (const auto& run : WaveRuns(12, 7, false)) {
        Program().barColours.insert(Program().barColours.end(), run.length, run.colour);
    }
    SpectrumDataAndGapSectionAnalysed result;
    MeanWaveValuesData shortWaves{};
    MeanWaveValuesData longWaves{};
    EXPECT_EQ(ThrownText([&] {
                  spectrumCassettes->AnalyseDataAndGapSection7To0(0.0, store.GetPulsesBegin(), store.GetPulsesEnd(),
                                                                  result, shortWaves, longWaves);
              }),
              "Data bit unreadable");
    // The bytes before the unreadable wave stay.
    EXPECT_EQ(result.dataBytes, (Bytes{0x55}));
    FakeProgram_ns::Reset();
}

} // namespace
