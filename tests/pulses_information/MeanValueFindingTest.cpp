/*
 * Checks the analyses that split a pulse range into one, two or three groups of waves and report
 * each group's mean frequency, length in samples, t-states and wave count. Each test builds a
 * PulseListStore over a pulse list and a sampling rate. It then calls either meanValueFinding
 * directly with iterators or wave ranges, or the Proxy functions, which take a point range and
 * also fill the analysis chart. The chart is read back from Program().histogram as (length, count)
 * bars. Records start as untouched so that a failed call can be seen to write nothing, and
 * FakeProgram_ns::Reset empties the chart between analyses.
 */
#include "fake_program/FakeProgram.h"
#include "pulses_information/MeanValueFindingImplementation.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"
#include "WaveFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

using FakeProgram_ns::Program;
using PulsesInformation_ns::meanValueFinding;
using PulsesInformation_ns::MeanWaveValuesData;
using TestSupport_ns::PulseListStore;
using WaveFixtures_ns::PulsesOfWaves;
namespace Proxy = PulsesInformation_ns::MeanValueFindingProxy;

using Bars = std::vector<std::pair<std::int32_t, std::uint32_t>>;

// A record that no analysis writes, to see that a failed one leaves it alone.
constexpr MeanWaveValuesData untouched{-1.0, -2.0, 3, 4};
// Negative, so no computed baud rate can equal it; EXPECT_EQ against it proves a rate was not
// written.
constexpr double untouchedBaudRate = -5.0;

// Frequency comes from a division and is compared within a relative 1e-9; length must match within
// a few units in the last place, and t-states and quantity exactly.
void ExpectRecord(const MeanWaveValuesData& record, const MeanWaveValuesData& expected, const char* name)
{
    EXPECT_NEAR(record.frequency, expected.frequency, 1e-9 * std::abs(expected.frequency)) << name;
    EXPECT_DOUBLE_EQ(record.lengthInSamples, expected.lengthInSamples) << name;
    EXPECT_EQ(record.tStates, expected.tStates) << name;
    EXPECT_EQ(record.quantity, expected.quantity) << name;
}

void ExpectUntouched(const MeanWaveValuesData& record, const char* name)
{
    ExpectRecord(record, untouched, name);
}

// The whole pulse list of the store.
FileInformation_ns::FileInformationTypes::PulsesRange All(const PulseListStore& store)
{
    // Points run from 0 to the number of pulses, so this range covers every pulse of the store.
    return {0, store.GetNumberOfPulses()};
}

TEST(MeanValueFinding, MeanPulseLength)
{
    const PulseListStore store({3, 4, 1000000000, 1000000000, 1000000000}, 44100);
    const auto begin = store.GetPulsesBegin();
    // An empty range gives 0.0.
    EXPECT_DOUBLE_EQ(meanValueFinding->FindMeanPulseLength({begin + 1, begin + 1}), 0.0);
    EXPECT_DOUBLE_EQ(meanValueFinding->FindMeanPulseLength({begin, begin + 2}), 3.5);
    // Three pulses of a billion sum to 3e9, past the signed 32-bit maximum, so a mean of exactly
    // 1e9 shows the sum is kept in a wider type.
    EXPECT_DOUBLE_EQ(meanValueFinding->FindMeanPulseLength({begin + 2, begin + 5}), 1000000000.0);
}

TEST(MeanValueFinding, OneGroupOfAllWaves)
{
    // Pulses 10 and 12 pair into two waves of 22 samples; the expected t-states scale samples by
    // 3500000 / rate and round, 22 × 3500000 / 44100 = 1746.03 → 1746, and every expected record
    // below follows this rule.
    const PulseListStore store({10, 12, 10, 12}, 44100);
    FakeProgram_ns::Reset();
    MeanWaveValuesData waves = untouched;
    EXPECT_STREQ(Proxy::Find1WaveMeansAndFillAnalysisChart(All(store), waves), "");
    ExpectRecord(waves, {44100.0 / 22.0, 22.0, 1746, 2}, "waves");
    EXPECT_EQ(Program().histogram, (Bars{{22, 2}}));
}

TEST(MeanValueFinding, TheChartShowsEveryLengthFromTheShortestToTheLongestWave)
{
    const PulseListStore store(PulsesOfWaves({{40, 1}, {20, 3}}), 44100);
    FakeProgram_ns::Reset();
    MeanWaveValuesData waves = untouched;
    EXPECT_STREQ(Proxy::Find1WaveMeansAndFillAnalysisChart(All(store), waves), "");
    // Bars run from 20 to 40 with a zero count for each length no wave has; the mean is (40 + 3 ×
    // 20) / 4 = 25 samples, 1984 t-states.
    Bars expected{{20, 3}};
    for (std::int32_t length = 21; length < 40; ++length) {
        expected.emplace_back(length, 0);
    }
    expected.emplace_back(40, 1);
    EXPECT_EQ(Program().histogram, expected);
    ExpectRecord(waves, {44100.0 / 25.0, 25.0, 1984, 4}, "waves");
}

TEST(MeanValueFinding, TwoGroupsWithBaudRates)
{
    const PulseListStore store(PulsesOfWaves({{18, 5}, {37, 10}, {18, 5}}), 44100);
    FakeProgram_ns::Reset();
    MeanWaveValuesData shortWaves = untouched;
    MeanWaveValuesData longWaves = untouched;
    double baudRate300 = untouchedBaudRate;
    double baudRate1200 = untouchedBaudRate;
    EXPECT_STREQ(
        Proxy::Find2WaveMeansAndFillAnalysisChart(All(store), shortWaves, longWaves, baudRate300, baudRate1200), "");
    ExpectRecord(shortWaves, {2450.0, 18.0, 1429, 10}, "short");
    ExpectRecord(longWaves, {44100.0 / 37.0, 37.0, 2937, 10}, "long");
    // 550 samples (10 × 18 + 10 × 37) over 15, the ten long waves plus half the ten short ones.
    EXPECT_DOUBLE_EQ(baudRate1200, 44100.0 / (550.0 / 15.0));
    EXPECT_DOUBLE_EQ(baudRate300, baudRate1200 * 0.25);
    // Lengths 18 to 37 inclusive make 20 bars.
    EXPECT_EQ(Program().histogram.size(), 20u);
    EXPECT_EQ(Program().histogram.front(), (std::pair<std::int32_t, std::uint32_t>{18, 10}));
    EXPECT_EQ(Program().histogram.back(), (std::pair<std::int32_t, std::uint32_t>{37, 10}));

    // The same analysis for the decoders, without the chart.
    FakeProgram_ns::Reset();
    MeanWaveValuesData shortAgain = untouched;
    MeanWaveValuesData longAgain = untouched;
    // The direct functions take wave iterators instead of a point range and must give the same
    // records as the charting proxy.
    const auto waves = store.GetWaveRangeIterators(All(store));
    EXPECT_EQ(meanValueFinding->Find2WaveMeans(waves, shortAgain, longAgain), "");
    ExpectRecord(shortAgain, shortWaves, "short");
    ExpectRecord(longAgain, longWaves, "long");
    double kcs = 0.0;
    double acorn = 0.0;
    // The first rate argument receives the quarter rate and the second the full rate, the same
    // order as the proxy's.
    EXPECT_EQ(meanValueFinding->Find2WaveMeansAndBaudRates(waves, shortAgain, longAgain, kcs, acorn), "");
    EXPECT_DOUBLE_EQ(acorn, baudRate1200);
    EXPECT_DOUBLE_EQ(kcs, baudRate300);
    // Neither direct call draws the chart.
    EXPECT_TRUE(Program().histogram.empty());
}

TEST(MeanValueFinding, ThreeGroups)
{
    // The 37s and 39s form one medium group: (6 × 37 + 2 × 39) / 8 = 37.5 samples; the bars span
    // 18 to 60, which is 43 lengths.
    const PulseListStore store(PulsesOfWaves({{60, 4}, {18, 10}, {37, 6}, {39, 2}}), 44100);
    FakeProgram_ns::Reset();
    MeanWaveValuesData shortWaves = untouched;
    MeanWaveValuesData mediumWaves = untouched;
    MeanWaveValuesData longWaves = untouched;
    EXPECT_STREQ(Proxy::Find3WaveMeansAndFillAnalysisChart(All(store), shortWaves, mediumWaves, longWaves), "");
    ExpectRecord(shortWaves, {2450.0, 18.0, 1429, 10}, "short");
    ExpectRecord(mediumWaves, {44100.0 / 37.5, 37.5, 2976, 8}, "medium");
    ExpectRecord(longWaves, {735.0, 60.0, 4762, 4}, "long");
    EXPECT_EQ(Program().histogram.size(), 43u);

    const auto waves = store.GetWaveRangeIterators(All(store));
    MeanWaveValuesData mediumAgain = untouched;
    // Short and long records are passed already filled, so only the fresh medium record shows that
    // the direct call matches the proxy.
    EXPECT_EQ(meanValueFinding->Find3WaveMeans(waves, shortWaves, mediumAgain, longWaves), "");
    ExpectRecord(mediumAgain, mediumWaves, "medium");
}

TEST(MeanValueFinding, TheTStatesOfAMeanKeepTheirLowSixteenBits)
{
    const PulseListStore store({}, 44100);
    MeanWaveValuesData record = untouched;
    // A total of 1000 samples over one wave, as the expected length and quantity show; 1000 ×
    // 3500000 / 44100 ≈ 79365 exceeds 16 bits, and 79365 − 65536 = 13829 is what the record keeps.
    PulsesInformation_ns::MeanValueFindingImplementation::FillMeanWaveValues({1000, 1}, record);
    EXPECT_EQ(record.tStates, 13829); // 79365 rounded
    EXPECT_DOUBLE_EQ(record.lengthInSamples, 1000.0);
    EXPECT_EQ(record.quantity, 1u);
}

TEST(MeanValueFinding, FailuresLeaveTheRecordsAlone)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> pulses;
        std::int32_t rate;
        const char* one;
        const char* two;
        const char* three;
        // Once the pulses pass the input checks, the chart is filled even when the grouping then
        // fails.
        bool chartFilled; // by the two- and three-group analyses
    } cases[] = {
        {"odd quantity", {10, 12, 10}, 44100, "Not an even quantity of pulses", "Not an even quantity of pulses",
         "Not an even quantity of pulses", false},
        {"no pulses", {}, 44100, "No pulses in range", "No pulses in range", "No pulses in range", false},
        {"wave too long", PulsesOfWaves({{18, 4}, {119, 1}}), 44100, "A wavelength is too big to be analysed",
         "A wavelength is too big to be analysed", "A wavelength is too big to be analysed", false},
        {"single tone", PulsesOfWaves({{18, 10}}), 44100, "", "2 distinct wave lengths not found",
         "3 distinct wave lengths not found", true},
        {"two tones", PulsesOfWaves({{18, 10}, {37, 10}}), 44100, "", "", "3 distinct wave lengths not found", true},
        // Too few lengths for the smoothing at very low sampling rates.
        {"750 Hz", {1, 1, 1, 1, 1, 1}, 750, "", "2 distinct wave lengths not found",
         "3 distinct wave lengths not found", true},
        // The smoothing at the C64 clock makes a middle stretch out of waves on both sides of it.
        {"empty middle group", PulsesOfWaves({{324, 4}, {327, 4}, {336, 2}, {342, 7}, {369, 4}}), 985248, "",
         "2 distinct wave lengths not found", "3 distinct wave lengths not found", true},
        // Waves in the last lengths of the histogram, which the smoothing copies, leave the short
        // group empty.
        {"empty short group", PulsesOfWaves({{2626, 16}}), 985248, "", "2 distinct wave lengths not found",
         "3 distinct wave lengths not found", true},
    };
    // In "wave too long" the 119-sample wave exceeds 44100 / 375 + 0.5 → 118, the longest wave the
    // sampling-rate test below allows; at 750 Hz the same rule allows only 2 samples.
    for (const auto& c : cases) {
        const PulseListStore store(c.pulses, c.rate);
        MeanWaveValuesData first = untouched;
        MeanWaveValuesData second = untouched;
        MeanWaveValuesData third = untouched;
        double baudRate300 = untouchedBaudRate;
        double baudRate1200 = untouchedBaudRate;

        EXPECT_STREQ(Proxy::Find1WaveMeansAndFillAnalysisChart(All(store), first), c.one) << c.name;
        // A successful one-group analysis overwrites the record, so the record is checked only
        // when that analysis fails.
        if (*c.one != '\0') {
            ExpectUntouched(first, c.name);
        }

        FakeProgram_ns::Reset();
        // Reset again because the one-group call may have written this record.
        first = untouched;
        EXPECT_STREQ(Proxy::Find2WaveMeansAndFillAnalysisChart(All(store), first, second, baudRate300, baudRate1200),
                     c.two)
            << c.name;
        // The three input failures return before the chart is drawn; grouping failures still leave
        // it drawn.
        EXPECT_EQ(!Program().histogram.empty(), c.chartFilled) << c.name;
        if (*c.two != '\0') {
            ExpectUntouched(first, c.name);
            ExpectUntouched(second, c.name);
            EXPECT_EQ(baudRate300, untouchedBaudRate) << c.name;
            EXPECT_EQ(baudRate1200, untouchedBaudRate) << c.name;
        }

        FakeProgram_ns::Reset();
        first = untouched;
        second = untouched;
        EXPECT_STREQ(Proxy::Find3WaveMeansAndFillAnalysisChart(All(store), first, second, third), c.three) << c.name;
        EXPECT_EQ(!Program().histogram.empty(), c.chartFilled) << c.name;
        // Every case fails the three-group analysis, so all three records are checked without a
        // condition.
        ExpectUntouched(first, c.name);
        ExpectUntouched(second, c.name);
        ExpectUntouched(third, c.name);
    }
}

TEST(MeanValueFinding, AnEmptyWaveRangeHasNoGroups)
{
    const PulseListStore store({10, 12}, 44100);
    // Points {1, 1} hold no waves; both group searches must fail with their usual messages.
    const auto waves = store.GetWaveRangeIterators({1, 1});
    MeanWaveValuesData first = untouched;
    MeanWaveValuesData second = untouched;
    MeanWaveValuesData third = untouched;
    EXPECT_EQ(meanValueFinding->Find2WaveMeans(waves, first, second), "2 distinct wave lengths not found");
    EXPECT_EQ(meanValueFinding->Find3WaveMeans(waves, first, second, third), "3 distinct wave lengths not found");
    ExpectUntouched(first, "first");
}

TEST(MeanValueFinding, MeansAndBaudRatesComeFromFullSumsPastThirtyTwoBits)
{
    // 1.2 million waves of 2000 cycles and a million of 1000 at the C64 clock: 3.4e9 cycles.
    constexpr std::int32_t clock = 985248;
    // Pulses of 500 and 1000 pair into waves of 1000 and 2000 samples; the long waves alone total
    // 2.4e9 samples, already past the signed 32-bit maximum of about 2.15e9.
    std::vector<std::int32_t> pulses(2 * 1000000, 500);
    pulses.insert(pulses.end(), 2 * 1200000, 1000);
    const PulseListStore store(std::move(pulses), clock);
    FakeProgram_ns::Reset();

    MeanWaveValuesData shortWaves = untouched;
    MeanWaveValuesData longWaves = untouched;
    double baudRate300 = untouchedBaudRate;
    double baudRate1200 = untouchedBaudRate;
    EXPECT_STREQ(
        Proxy::Find2WaveMeansAndFillAnalysisChart(All(store), shortWaves, longWaves, baudRate300, baudRate1200), "");
    ExpectRecord(shortWaves, {clock / 1000.0, 1000.0, 3552, 1000000}, "short");
    ExpectRecord(longWaves, {clock / 2000.0, 2000.0, 7105, 1200000}, "long");
    // 1,700,000 is the 1.2 million long waves plus half the million short ones, the same weighting
    // as in the two-group test.
    EXPECT_DOUBLE_EQ(baudRate1200, clock / (3400000000.0 / 1700000.0));

    MeanWaveValuesData waves = untouched;
    // Points 2,000,000 to 4,400,000 cover exactly the long waves, so their 2.4e9-sample sum is
    // tested on its own.
    EXPECT_STREQ(Proxy::Find1WaveMeansAndFillAnalysisChart({2000000, 4400000}, waves), "");
    ExpectRecord(waves, {clock / 2000.0, 2000.0, 7105, 1200000}, "all");
}

// Everything the three analyses of the whole store send and answer, as text.
std::string AnalysesOf(const PulseListStore& store)
{
    std::string text;
    // %.17g prints each double in full, so the hash changes with any bit of any result.
    char field[96];
    const auto addRecord = [&](const MeanWaveValuesData& record) {
        std::snprintf(field, sizeof field, " %.17g %.17g %u %u", record.frequency, record.lengthInSamples,
                      static_cast<unsigned>(record.tStates), static_cast<unsigned>(record.quantity));
        text += field;
    };
    // Reduces the chart to its bar count, first and last lengths and count-weighted length sum (in
    // 64 bits, -1 for no bars), then resets so the next analysis starts with an empty chart.
    const auto addChart = [&] {
        const auto& bars = Program().histogram;
        std::int64_t weighted = 0;
        for (const auto& [length, count] : bars) {
            weighted += static_cast<std::int64_t>(length) * count;
        }
        std::snprintf(field, sizeof field, " chart %zu %d %d %lld;", bars.size(), bars.empty() ? -1 : bars.front().first,
                      bars.empty() ? -1 : bars.back().first, static_cast<long long>(weighted));
        text += field;
        FakeProgram_ns::Reset();
    };
    // The records are not reset between analyses, so a failed analysis leaves the previous one's
    // values in the text.
    MeanWaveValuesData first = untouched;
    MeanWaveValuesData second = untouched;
    MeanWaveValuesData third = untouched;
    double baudRate300 = untouchedBaudRate;
    double baudRate1200 = untouchedBaudRate;
    FakeProgram_ns::Reset();
    text += Proxy::Find1WaveMeansAndFillAnalysisChart(All(store), first);
    addRecord(first);
    addChart();
    text += Proxy::Find2WaveMeansAndFillAnalysisChart(All(store), first, second, baudRate300, baudRate1200);
    addRecord(first);
    addRecord(second);
    std::snprintf(field, sizeof field, " %.17g %.17g", baudRate300, baudRate1200);
    text += field;
    addChart();
    text += Proxy::Find3WaveMeansAndFillAnalysisChart(All(store), first, second, third);
    addRecord(first);
    addRecord(second);
    addRecord(third);
    addChart();
    return text;
}

// FNV-1a, 64 bits.
std::uint64_t HashOf(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3u;
    }
    return hash;
}

// The working histogram reaches only as far as the longest wave of the range; the chart and every
// result are still those of a histogram that reaches the longest wave the sampling rate allows.
// The hashes are those of AnalysesOf with such a histogram; a failure shows the text.
TEST(MeanValueFinding, ResultsAtEverySamplingRateAsWithTheFullHistogram)
{
    // One hash for each entry of cases below, in the same order.
    struct Rate {
        std::int32_t rate;
        std::uint64_t hashes[6];
    };
    const Rate rates[] = {
        {3000, {0xb3d48ef4a7ea6ce1u, 0x848ed90f0ee42dd9u, 0x96984e937bfd9003u, 0x649bd526c0ca7806u, 0x314bd73d2a0a30fbu, 0x2e455443bc389524u}},
        {8000, {0x2245e742c290bd7fu, 0x0c4fa48417c16f4au, 0x489170443425e917u, 0xc053d41fa2c3e2a2u, 0xeb7c9db64278319bu, 0x486fd381cd622ebbu}},
        {44100, {0x2203bbbd3ebf3c1au, 0x87c280f839f96c2bu, 0x8440107e1c2613f7u, 0x81bd00fe5dc145c6u, 0x1f0332de79cb0d2au, 0xb06bc5ee0161f988u}},
        {96000, {0x0dbe84dc06e7aec8u, 0xb77bd039c52cdb15u, 0x136adb8f30e9e741u, 0x8b41b173a6484143u, 0xc018c48b6c1702d8u, 0x41d9432b8cc7a449u}},
        {1000000, {0x2ab6f2fa941bf382u, 0x303881e638c049f9u, 0x3cfecf2eb2e3611au, 0x7c3c8c157b425960u, 0x1f94d059cfe7cac5u, 0x4a359bd123b6b11eu}},
        {12750000, {0xdc370cbca237b05cu, 0x870afb2592e14626u, 0x24ad8a509a97bb01u, 0x31ca033d7488e53eu, 0x7e5c38460f6c92afu, 0x07133abdf85f662du}},
        {100000000, {0x6ee81362c56589d3u, 0x9f496fe7d65e028fu, 0x86477a69b5fc20d0u, 0xc344274cddaf1162u, 0xc942618ef78b612cu, 0x574173228978fae6u}},
        {2000000000, {0x66254d525f78ffa6u, 0xc13b8fd94fe90b60u, 0x7f08bf0c0c35c30au, 0xc28f1f2713e85141u, 0x8e3d9ee3aa9b8519u, 0xf63dbcd33aface16u}},
    };
    for (const auto& [rate, hashes] : rates) {
        // The longest wave the rate allows, rounded to nearest: 44100 / 375 = 117.6 → 118.
        const std::int32_t longest = static_cast<std::int32_t>(rate / 375.0 + 0.5);
        // A sixth of that, but at least 2: at 3000 the longest is 8 and 8 / 6 gives 1, where 3 ×
        // wave / 2 would equal wave.
        const std::int32_t wave = std::max(2, longest / 6);
        // The cases are: two tones; three tones; two tones plus one wave at the longest length; a
        // single long wave among many short; waves in the last two lengths of the histogram; and
        // two tones in its upper half.
        const std::vector<std::int32_t> cases[] = {
            PulsesOfWaves({{wave, 20}, {2 * wave, 20}}),
            PulsesOfWaves({{wave, 20}, {3 * wave / 2, 20}, {2 * wave, 20}}),
            PulsesOfWaves({{wave, 20}, {2 * wave, 20}, {longest, 1}}),
            PulsesOfWaves({{wave, 40}, {2 * wave, 1}}),
            PulsesOfWaves({{wave, 20}, {longest - 1, 9}, {longest, 7}}),
            PulsesOfWaves({{longest / 2, 5}, {longest - 2, 5}}),
        };
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            const PulseListStore store(cases[index], rate);
            const std::string analyses = AnalysesOf(store);
            // On a mismatch the whole text is printed so that the differing field can be found.
            EXPECT_EQ(HashOf(analyses), hashes[index]) << rate << " case " << index << ": " << analyses;
        }
    }
}

TEST(MeanValueFindingProxy, RangesOutsideThePulseListAreRefusedBeforeAnyAnalysis)
{
    // Twenty waves give 40 points, so {40, 40} is a valid but empty range, while 41 lies past the
    // list.
    const PulseListStore store(PulsesOfWaves({{18, 10}, {37, 10}}), 44100);
    const struct {
        FileInformation_ns::FileInformationTypes::PulsesRange range;
        const char* text;
    } cases[] = {
        {{4, 2}, "Not a range"},
        {{41, 40}, "Not a range"},
        {{0, 41}, "Point not in the file range"},
        {{41, 41}, "Point not in the file range"},
        {{40, 40}, "No pulses in range"},
    };
    for (const auto& c : cases) {
        FakeProgram_ns::Reset();
        MeanWaveValuesData first = untouched;
        MeanWaveValuesData second = untouched;
        MeanWaveValuesData third = untouched;
        double baudRate300 = untouchedBaudRate;
        double baudRate1200 = untouchedBaudRate;
        // All three proxies must refuse each range with the same text, before any chart is drawn
        // or record written.
        EXPECT_STREQ(Proxy::Find1WaveMeansAndFillAnalysisChart(c.range, first), c.text);
        EXPECT_STREQ(Proxy::Find2WaveMeansAndFillAnalysisChart(c.range, first, second, baudRate300, baudRate1200),
                     c.text);
        EXPECT_STREQ(Proxy::Find3WaveMeansAndFillAnalysisChart(c.range, first, second, third), c.text);
        EXPECT_TRUE(Program().histogram.empty());
        ExpectUntouched(first, c.text);
        EXPECT_EQ(baudRate1200, untouchedBaudRate);
    }
}

} // namespace
