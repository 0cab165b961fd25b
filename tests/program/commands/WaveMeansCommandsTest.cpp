/*
 * Opens files of whole waves, runs the one-, two- and three-wave-length mean commands, and checks
 * the short, medium and long label groups, the baud rate labels and the histogram. Each wave is
 * two pulses, so point numbers count pulses and a selection of an odd number of points is refused.
 * A group the command does not fill stays empty and a group it fails on shows Not found; a failure
 * also hides the histogram while leaving the window and data controls usable.
 */
#include "program/window/NumberTexts.h"
#include "pulses_information/WaveFixtures.h"
#include "tests/program/commands/CommandWindowTest.h"

#include <QSlider>

#include <initializer_list>

namespace {

using namespace TestSupport_ns;

class WaveMeansCommands : public CommandWindowTest {
protected:
    // A file of the waves at 44100 Hz with every point selected.
    std::unique_ptr<TuserInterface> OpenedWaves(std::initializer_list<std::pair<std::int32_t, std::int32_t>> waves)
    {
        // The lengths are pulse lengths, two for each wave; the last point is their count minus
        // one.
        const auto lengths = WaveFixtures_ns::PulsesOfWaves(waves);
        auto window = OpenedCSW(Pulses(lengths.begin(), lengths.end()));
        window->lastEdit->setText(FormatPointNumber(static_cast<std::uint32_t>(lengths.size() - 1)));
        return window;
    }

    // Expected texts of one label group; frequency is a QString because it is either built with
    // FloatToStr or written out.
    struct Group {
        QString frequency;
        const char* lengthInSamples;
        const char* tStates;
        const char* quantity;
    };

    static void ExpectGroup(QLabel* frequency, QLabel* length, QLabel* tStates, QLabel* quantity, const Group& group,
                            const char* name)
    {
        EXPECT_EQ(frequency->text(), group.frequency) << name;
        EXPECT_EQ(length->text(), QString::fromLatin1(group.lengthInSamples)) << name;
        EXPECT_EQ(tStates->text(), QString::fromLatin1(group.tStates)) << name;
        EXPECT_EQ(quantity->text(), QString::fromLatin1(group.quantity)) << name;
    }

    static void ExpectShort(const TuserInterface& w, const Group& group)
    {
        ExpectGroup(w.meanFrequencyShortLabel, w.meanLengthInSamplesShortLabel, w.meanTStatesShortLabel,
                    w.totalShortWaveLabel, group, "short");
    }
    static void ExpectMedium(const TuserInterface& w, const Group& group)
    {
        ExpectGroup(w.meanFrequencyMediumLabel, w.meanLengthInSamplesMediumLabel, w.meanTStatesMediumLabel,
                    w.totalMediumWaveLabel, group, "medium");
    }
    static void ExpectLong(const TuserInterface& w, const Group& group)
    {
        ExpectGroup(w.meanFrequencyLongLabel, w.meanLengthInSamplesLongLabel, w.meanTStatesLongLabel,
                    w.totalLongWaveLabel, group, "long");
    }
    static void ExpectBaudRates(const TuserInterface& w, const QString& kcs, const QString& acorn)
    {
        EXPECT_EQ(w.baudRate300Label->text(), kcs);
        EXPECT_EQ(w.baudRate1200Label->text(), acorn);
    }

    // The histogram shown with its bars and navigation.
    static void ExpectChart(const TuserInterface& w, std::uint32_t bars, int trackBarMaximum)
    {
        EXPECT_FALSE(w.analysisChart->isHidden());
        EXPECT_EQ(w.analysisChart->BarCount(), bars);
        EXPECT_EQ(w.analysisChartTrackBar->maximum(), trackBarMaximum);
        EXPECT_TRUE(w.IsControlEnabled(w.analysisChartTrackBar));
        EXPECT_TRUE(w.IsControlEnabled(w.analysisChartForward50Button));
        EXPECT_TRUE(w.IsControlEnabled(w.analysisChartBack50Button));
    }

    // The one message of a failed analysis; the histogram stays hidden and the window usable.
    static void ExpectFailure(const TuserInterface& w, const char* message)
    {
        EXPECT_EQ(TakeMessages(), QStringList{QString::fromLatin1(message)});
        EXPECT_TRUE(w.analysisChart->isHidden());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(AllDataControlsEnabled(w, true));
    }

    // Every label of a failed group reads Not found, and every label of an unused group is empty.
    static inline const Group notFound{QStringLiteral("Not found"), "Not found", "Not found", "Not found"};
    static inline const Group empty{QString(), "", "", ""};
};

TEST_F(WaveMeansCommands, OneWaveLength)
{
    const auto window = OpenedWaves({{22, 2}});
    window->mean1WavesButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    // Each T-state count in these tests equals the length times 3500000 / 44100, rounded: 22 gives
    // 1746.03, so 1746.
    ExpectShort(*window, {FloatToStr(44100.0 / 22), "22", "1746", "2"});
    ExpectMedium(*window, empty);
    ExpectLong(*window, empty);
    ExpectBaudRates(*window, QString(), QString());
    // One length gives one bar and a track bar with a single position.
    ExpectChart(*window, 1, 0);
    EXPECT_EQ(window->analysisChart->XValue(0), 22);
    EXPECT_EQ(window->analysisChart->Value(0), 2);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(WaveMeansCommands, TwoWaveLengthsWithBaudRates)
{
    // Ten waves of 18 and ten waves of 37 in all, making 550 samples.
    const auto window = OpenedWaves({{18, 5}, {37, 10}, {18, 5}});
    window->mean2WavesButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    ExpectShort(*window, {QStringLiteral("2450"), "18", "1429", "10"});
    ExpectMedium(*window, empty);
    ExpectLong(*window, {FloatToStr(44100.0 / 37), "37", "2937", "10"});
    // The 1200 label divides 44100 by 550 / 15 samples, and the 300 label is a quarter of that.
    const double acorn = 44100.0 / (550.0 / 15.0);
    ExpectBaudRates(*window, FloatToStr(acorn * 0.25), FloatToStr(acorn));
    // Lengths 18 to 37.
    ExpectChart(*window, 20, 0);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(WaveMeansCommands, ThreeWaveLengths)
{
    const auto window = OpenedWaves({{60, 4}, {18, 10}, {37, 6}, {39, 2}});
    window->mean3WavesButton->click();
    EXPECT_TRUE(TakeMessages().isEmpty());
    ExpectShort(*window, {QStringLiteral("2450"), "18", "1429", "10"});
    // The medium mean weighs each length by its count: (6 × 37 + 2 × 39) / 8 = 37.5, over 8 waves.
    ExpectMedium(*window, {FloatToStr(44100.0 / 37.5), "37.5", "2976", "8"});
    ExpectLong(*window, {QStringLiteral("735"), "60", "4762", "4"});
    ExpectBaudRates(*window, QString(), QString());
    // Lengths 18 to 60 give 43 bars.
    ExpectChart(*window, 43, 0);
}

TEST_F(WaveMeansCommands, TheTrackBarHasOnePositionAHistogramPage)
{
    const auto window = OpenedWaves({{20, 1}, {69, 1}, {70, 1}});
    // Points 0 to 3 are the waves of 20 and 69: 50 bars, one histogram page, so the track bar's
    // maximum is 0.
    window->lastEdit->setText(FormatPointNumber(3));
    window->mean1WavesButton->click();
    ExpectChart(*window, 50, 0);
    window->lastEdit->setText(FormatPointNumber(5));
    // Adding the wave of 70 makes 51 bars and a second page; the track bar starts at position 0
    // with page 1 shown.
    window->mean1WavesButton->click();
    ExpectChart(*window, 51, 1);
    EXPECT_EQ(window->analysisChartTrackBar->value(), 0);
    EXPECT_EQ(window->analysisChart->Page(), 1);
}

TEST_F(WaveMeansCommands, AFailureShowsNotFoundInTheCommandsOwnLabels)
{
    const auto window = OpenedWaves({{18, 10}, {37, 10}});
    // Only two lengths exist, so the three-length command fails.
    window->mean3WavesButton->click();
    ExpectFailure(*window, "3 distinct wave lengths not found");
    ExpectShort(*window, notFound);
    ExpectMedium(*window, notFound);
    ExpectLong(*window, notFound);
    ExpectBaudRates(*window, QString(), QString());
    // The library handed its bars over before it failed; a new run starts from an empty chart.
    EXPECT_GT(window->analysisChart->BarCount(), 0u);

    // Three pulses.
    window->lastEdit->setText(FormatPointNumber(2));
    // The two-length command fills short, long and the baud rates, so those show Not found while
    // medium stays empty.
    window->mean2WavesButton->click();
    ExpectFailure(*window, "Not an even quantity of pulses");
    ExpectShort(*window, notFound);
    ExpectMedium(*window, empty);
    ExpectLong(*window, notFound);
    ExpectBaudRates(*window, QStringLiteral("Not found"), QStringLiteral("Not found"));
    // The bars of the earlier failed run are gone.
    EXPECT_EQ(window->analysisChart->BarCount(), 0u);

    // The one-length command marks only its short group.
    window->mean1WavesButton->click();
    ExpectFailure(*window, "Not an even quantity of pulses");
    ExpectShort(*window, notFound);
    ExpectMedium(*window, empty);
    ExpectLong(*window, empty);
    ExpectBaudRates(*window, QString(), QString());
}

TEST_F(WaveMeansCommands, OneToneHasNoTwoWaveLengths)
{
    const auto window = OpenedWaves({{18, 10}});
    window->mean2WavesButton->click();
    ExpectFailure(*window, "2 distinct wave lengths not found");
    ExpectShort(*window, notFound);
    ExpectLong(*window, notFound);
    ExpectBaudRates(*window, QStringLiteral("Not found"), QStringLiteral("Not found"));
}

TEST_F(WaveMeansCommands, AReversedRangeIsRefusedByTheLibrary)
{
    const auto window = OpenedWaves({{18, 10}, {37, 10}});
    // The last point is set first, so setting the first point to 8 leaves a reversed range, which
    // the window already reports.
    window->lastEdit->setText(FormatPointNumber(3));
    window->firstEdit->setText(FormatPointNumber(8));
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("Not a range"));
    // Each command passes the reversed range on and shows the library's refusal.
    for (QPushButton* button : {window->mean1WavesButton, window->mean2WavesButton, window->mean3WavesButton}) {
        button->click();
        ExpectFailure(*window, "Not a range");
        ExpectShort(*window, notFound);
    }
}

} // namespace
