/*
 * Tests the store's queries once a file is loaded: the LoadedStore fixture opens eight RLE pulses
 * at 44100 (10, 10, 20, 20, 10, 10, 500, 30, 610 samples in all) before each test. The queries
 * cover points and iterator positions, wave positions that step two pulses, the name without
 * extension, the time, pulse-finding and mean-value exports, and a long Commodore TAP file whose
 * cycle count passes 2^31. Failing queries are checked by their runtime_error messages through
 * MessageOf, or by the strings the exports return.
 */
#include "OpenedFile.h"

#include "file_information/WaveFromPulseConstIterator.h"

#include <cstdint>
#include <limits>

namespace {

using FakeProgram_ns::Program;
using FileInformation_ns::FileInformationTypes;
using namespace OpenedFile_ns;
using namespace TestSupport_ns;
namespace TimeProxy = PulsesInformation_ns::TimeQueryingProxy;
namespace FindingProxy = PulsesInformation_ns::PulseFindingProxy;
namespace MeanProxy = PulsesInformation_ns::MeanValueFindingProxy;

// Lets EXPECT_TRUE compare a round-tripped range with the range it came from.
bool operator==(const FileInformationTypes::PulsesRange& left, const FileInformationTypes::PulsesRange& right)
{
    return left.firstPoint == right.firstPoint && left.endPoint == right.endPoint;
}

const Pulses fixturePulses{10, 10, 20, 20, 10, 10, 500, 30};

class LoadedStore : public OpeningTest {
protected:
    // ASSERT in SetUp stops the test when the fixture file cannot be opened.
    void SetUp() override { ASSERT_EQ(WriteAndOpen("Game.csw", CSW2File(fixturePulses, cswRLE, 44100).Build()), ""); }
};

TEST_F(LoadedStore, PointsPositionsAndRanges)
{
    const auto& store = Store();
    const auto begin = store.GetPulsesBegin();
    // The end position maps to point 8, the pulse count, so 7 is the last point
    // CheckPointIsInRange accepts.
    EXPECT_EQ(store.GetPointFromIterator(store.GetPulsesEnd()), 8u);
    EXPECT_NO_THROW(store.CheckPointIsInRange(7));
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { store.CheckPointIsInRange(8); }), "Point not in the file range");
    for (std::uint32_t point = 0; point < 8; ++point) {
        EXPECT_EQ(store.GetPulseLength(point), static_cast<std::int32_t>(fixturePulses[point]));
        EXPECT_TRUE(store.GetPulseIterator(point) == begin + point);
        EXPECT_EQ(store.GetPointFromIterator(begin + point), point);
    }
    for (std::uint32_t point = 0; point < 7; ++point) {
        // A wave at a point is that pulse plus the next, so the last point 7 has no wave.
        EXPECT_EQ(store.GetWaveLength(point), store.GetPulseLength(point) + store.GetPulseLength(point + 1));
    }
    using Range = FileInformationTypes::PulsesRange;
    // The ranges include the empty {3, 3} and the empty range at the end {8, 8}.
    for (const Range range : {Range{1, 4}, Range{3, 3}, Range{0, 8}, Range{8, 8}}) {
        const auto positions = store.GetPulsesRangeIterators(range);
        EXPECT_TRUE(positions.first == begin + range.firstPoint);
        EXPECT_TRUE(positions.second == begin + range.endPoint);
        EXPECT_TRUE(store.GetPulsesRangeFromIterators(positions) == range);
    }
}

TEST_F(LoadedStore, WavePositionsStepTwoPulsesAndReadTheirSum)
{
    const auto& store = Store();
    const auto begin = store.GetPulsesBegin();
    // Both ways give waves from the pulse pairs at 0, 2 and 4: 10+10 = 20, 20+20 = 40, 10+10 = 20;
    // the ASSERT_LT stops the loop if the end is never met.
    for (const auto& waves : {store.GetWaveRangeIterators({0, 6}), store.MakeWaveIterators({begin, begin + 6})}) {
        std::vector<std::int32_t> lengths;
        for (auto wave = waves.first; !(wave == waves.second); ++wave) {
            ASSERT_LT(lengths.size(), 3u);
            lengths.push_back(*wave);
        }
        EXPECT_EQ(lengths, (std::vector<std::int32_t>{20, 40, 20}));
    }
}

TEST_F(LoadedStore, NameWithoutExtensionKeepsTheDot)
{
    const auto csw = directory.Path("Game.csw").u16string();
    EXPECT_EQ(Store().GetFileNameWithoutExtension(), csw.substr(0, csw.size() - 3));
    EXPECT_EQ(Store().GetFileNameWithoutExtension().back(), u'.');
    const auto tape = Write("tapecsw", CSW2File({10, 20}).Build());
    ASSERT_EQ(Open(tape), "");
    // "tapecsw" loses its last three characters, so the name is "tape" with no dot.
    EXPECT_EQ(Store().GetFileNameWithoutExtension(), directory.Path("tape").u16string());
}

TEST_F(LoadedStore, TimeExports)
{
    double seconds = 0.0;
    std::int32_t samples = 0;
    // Points 1 to 3 are 10 + 20 + 20 = 50 samples; the whole range {0, 8} is 610.
    TimeProxy::GetTimeSpan({1, 4}, seconds, samples);
    EXPECT_DOUBLE_EQ(seconds, 50.0 / 44100);
    EXPECT_EQ(samples, 50);
    TimeProxy::GetTimeSpan({0, 8}, seconds, samples);
    EXPECT_DOUBLE_EQ(seconds, 610.0 / 44100);
    EXPECT_EQ(samples, 610);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { TimeProxy::GetTimeSpan({4, 1}, seconds, samples); }), "Not a range");
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { TimeProxy::GetTimeSpan({0, 9}, seconds, samples); }),
              "Point not in the file range");

    // Before point 7 lie the first seven pulses, 580 samples; before point 8 lies the whole file.
    EXPECT_DOUBLE_EQ(TimeProxy::GetTimeBeforePoint(7), 580.0 / 44100);
    EXPECT_DOUBLE_EQ(TimeProxy::GetTimeBeforePoint(8), 610.0 / 44100);
    EXPECT_EQ(MessageOf<std::runtime_error>([] { TimeProxy::GetTimeBeforePoint(9); }), "Point not in the file range");

    std::uint32_t point = 99;
    // 35 samples falls in pulse 2, which spans samples 20 to 40; the end time 610 gives the last
    // point 7.
    TimeProxy::FindPointAtTime(35.0 / 44100, point);
    EXPECT_EQ(point, 2u);
    TimeProxy::FindPointAtTime(610.0 / 44100, point);
    EXPECT_EQ(point, 7u);
    EXPECT_TRUE(TimeProxy::CheckTimeIsInRange(610.0 / 44100));
    EXPECT_FALSE(TimeProxy::CheckTimeIsInRange(600.0 / 44100));
}

TEST_F(LoadedStore, PulseFindingExports)
{
    std::uint32_t found = 99;
    EXPECT_STREQ(FindingProxy::FindPulseFromPoint(0, 5, 100, found), "");
    EXPECT_EQ(found, 6u);
    EXPECT_STREQ(FindingProxy::FindPulseFromPoint(7, 5, 100, found), "Pulse not found");
    EXPECT_STREQ(FindingProxy::FindPulseFromPoint(8, 5, 100, found), "Point not in the file range");

    // Every loaded bar starts with the gap colour.
    EXPECT_STREQ(FindingProxy::FindGapColouredPulseFromPoint(3, found), "");
    EXPECT_EQ(found, 3u);
    // Painting points 3 to 7 another colour leaves no gap-coloured pulse from point 3 onwards.
    UserInterfaceFacade_ns::UIFacade::SetColourToPoints({3, 8}, 0x808080);
    EXPECT_STREQ(FindingProxy::FindGapColouredPulseFromPoint(3, found), "Gap pulse not found");
}

TEST_F(LoadedStore, MeanValueExportFillsTheChart)
{
    PulsesInformation_ns::MeanWaveValuesData waves{};
    // Range {0, 4} holds waves of 20 and 40 samples: mean 30 samples, 1470 per second.
    EXPECT_STREQ(MeanProxy::Find1WaveMeansAndFillAnalysisChart({0, 4}, waves), "");
    EXPECT_DOUBLE_EQ(waves.lengthInSamples, 30.0);
    EXPECT_DOUBLE_EQ(waves.frequency, 44100.0 / 30);
    EXPECT_EQ(waves.tStates, 2381); // 30 x 3500000 / 44100 = 2380.95
    EXPECT_EQ(waves.quantity, 2u);
    // The histogram has one entry for each length from the shortest wave 20 to the longest 40, 21
    // in all.
    ASSERT_EQ(Program().histogram.size(), 21u);
    EXPECT_EQ(Program().histogram.front(), (std::pair<std::int32_t, std::uint32_t>{20, 1}));
    EXPECT_EQ(Program().histogram.back(), (std::pair<std::int32_t, std::uint32_t>{40, 1}));
    // Three pulses cannot form whole waves, so the mean is refused.
    EXPECT_STREQ(MeanProxy::Find1WaveMeansAndFillAnalysisChart({0, 3}, waves), "Not an even quantity of pulses");
    EXPECT_STREQ(MeanProxy::Find1WaveMeansAndFillAnalysisChart({0, 10}, waves), "Point not in the file range");
}

// 130 values of 16777215 cycles, each two pulses: 2181037950 cycles, past 2^31.
TEST_F(OpeningTest, ACommodoreTAPFileLongerThanThirtyOneBitsOfCyclesHasCorrectTimes)
{
    Pulses pulses;
    for (int value = 0; value < 130; ++value) {
        // Each pair is 8388607 + 8388608 = 16777215 cycles, one TAP value.
        pulses.insert(pulses.end(), {8388607, 8388608});
    }
    ASSERT_EQ(WriteAndOpen("long.tap", TAPFileOf(1, pulses).Build()), "");
    ASSERT_EQ(Program().fileInfos.size(), 1u);
    EXPECT_EQ(Program().fileInfos[0].lines[2], u"2181037950");
    EXPECT_EQ(Program().fileInfos[0].lines[3], u"36 : 53.694369");
    // 2181037950 cycles at 985248 per second is 2213.694369 seconds, 36 minutes 53.694369 seconds,
    // over 260 pulses.
    EXPECT_EQ(Program().fileInfos[0].lines[4], u"260");

    const double whole = 2181037950.0 / 985248; // 2213.694369... seconds
    EXPECT_DOUBLE_EQ(Store().GetFileDuration(), whole);
    double seconds = 0.0;
    std::int32_t samples = 0;
    TimeProxy::GetTimeSpan({0, 260}, seconds, samples);
    EXPECT_DOUBLE_EQ(seconds, whole);
    // The span's sample count cannot exceed the 32-bit signed maximum, so the whole file reports
    // that maximum while the seconds stay exact.
    EXPECT_EQ(samples, std::numeric_limits<std::int32_t>::max());
    TimeProxy::GetTimeSpan({258, 260}, seconds, samples);
    EXPECT_DOUBLE_EQ(seconds, 16777215.0 / 985248);
    EXPECT_EQ(samples, 16777215);

    // 129 whole pairs and the first pulse of the last pair lie before point 259.
    const double beforeLastPulse = (129 * 16777215.0 + 8388607) / 985248;
    EXPECT_DOUBLE_EQ(TimeProxy::GetTimeBeforePoint(259), beforeLastPulse);
    EXPECT_DOUBLE_EQ(TimeProxy::GetTimeBeforePoint(260), whole);
    std::uint32_t point = 0;
    // A time inside the last pulse and the time at the very end both give point 259, the last.
    TimeProxy::FindPointAtTime(beforeLastPulse + 0.01, point);
    EXPECT_EQ(point, 259u);
    TimeProxy::FindPointAtTime(whole, point);
    EXPECT_EQ(point, 259u);
    EXPECT_TRUE(TimeProxy::CheckTimeIsInRange(whole));
    EXPECT_FALSE(TimeProxy::CheckTimeIsInRange(2213.69));
}

} // namespace
