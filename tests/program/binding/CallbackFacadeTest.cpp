/*
 * Tests the UIFacade callbacks that update the main window. Each test uses a window from
 * WindowTest whose pulses chart SetUp fills with twenty points of values 1 to 20. The tests cover
 * chart colours set by ranges or by runs, colours read back, histogram bars, the file summary
 * built from twelve lines of text, the room the chart reserves for bars, and the labels and
 * progress bar of long operations. Colours() reads the colour of every current bar through the
 * facade, not through the chart.
 */
#include "tests/program/window/WindowFixture.h"

#include <QPlainTextEdit>
#include <QProgressBar>

#include <array>

namespace {

namespace UIFacade = UserInterfaceFacade_ns::UIFacade;
using UserInterfaceFacade_ns::ColourAndLength;

// As in TColor generally, red sits in the low byte and blue in the high byte.
constexpr TColor yellow = 0x00FFFF;
constexpr TColor red = 0x0000FF;
constexpr TColor blue = 0xFF0000;

class CallbackFacade : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = MakeWindow();
        for (int bar = 0; bar < 20; ++bar) {
            // Values start at 1, so bar 7 holds 8, which lets a test tell a bar's value from its
            // index.
            UIFacade::EnterValueInChart(bar + 1);
        }
    }

    std::vector<TColor> Colours() const
    {
        std::vector<TColor> colours;
        // The loop runs to the chart's bar count, so the list has one colour per bar now in the
        // chart.
        for (std::uint32_t bar = 0; bar < window->pulsesChart->BarCount(); ++bar) {
            colours.push_back(UIFacade::GetPointColour(bar));
        }
        return colours;
    }

    std::unique_ptr<TuserInterface> window;
};

TEST_F(CallbackFacade, NewBarsAreYellowInPointOrder)
{
    ASSERT_EQ(window->pulsesChart->BarCount(), 20u);
    EXPECT_EQ(window->pulsesChart->Value(7), 8);
    EXPECT_EQ(Colours(), std::vector<TColor>(20, yellow));
}

TEST_F(CallbackFacade, ColoursRunsFromAStartPoint)
{
    const std::array runs{ColourAndLength{red, 3}, ColourAndLength{blue, 0}, ColourAndLength{blue, 2}};
    // Runs are applied in order from point 10: three red points, then a zero-length blue run that
    // colours nothing, then two blue points. Points 10 to 14 change.
    UIFacade::SetColourSequenceToPoints(10, runs.data(), runs.data() + runs.size());
    auto expected = std::vector<TColor>(20, yellow);
    expected[10] = expected[11] = expected[12] = red;
    expected[13] = expected[14] = blue;
    EXPECT_EQ(Colours(), expected);
}

TEST_F(CallbackFacade, ColoursARangeAndReadsItBack)
{
    // The range {4, 6} is half open: points 4 and 5 turn red, and point 6 stays yellow.
    UIFacade::SetColourToPoints({4, 6}, red);
    EXPECT_EQ(UIFacade::GetPointColour(3), yellow);
    EXPECT_EQ(UIFacade::GetPointColour(4), red);
    EXPECT_EQ(UIFacade::GetPointColour(5), red);
    EXPECT_EQ(UIFacade::GetPointColour(6), yellow);
}

TEST_F(CallbackFacade, ColoursNothingOutsideTheChart)
{
    const auto untouched = Colours();
    // An empty range {5, 5}, a reversed range {9, 2} and a range starting at the bar count all
    // leave every colour as it was.
    UIFacade::SetColourToPoints({5, 5}, red);
    UIFacade::SetColourToPoints({9, 2}, red);
    UIFacade::SetColourToPoints({20, 4000000000u}, red);
    EXPECT_EQ(Colours(), untouched);

    // Runs past the last bar colour up to it and no further.
    const std::array runs{ColourAndLength{blue, 0xFFFFFFFFu}, ColourAndLength{red, 5}};
    // A run of 0xFFFFFFFF points starting at 18 stops at the last bar, 19, so the red run gets no
    // points. A start far past the chart changes nothing.
    UIFacade::SetColourSequenceToPoints(18, runs.data(), runs.data() + runs.size());
    UIFacade::SetColourSequenceToPoints(4000000000u, runs.data(), runs.data() + runs.size());
    EXPECT_EQ(UIFacade::GetPointColour(17), yellow);
    EXPECT_EQ(UIFacade::GetPointColour(18), blue);
    EXPECT_EQ(UIFacade::GetPointColour(19), blue);
    // Beyond the last bar: the gap colour.
    EXPECT_EQ(UIFacade::GetPointColour(20), yellow);
    EXPECT_EQ(UIFacade::GetPointColour(0xFFFFFFFFu), yellow);
}

TEST_F(CallbackFacade, HistogramBarsStandAtTheirWaveLength)
{
    // The first argument, the wave length, becomes the bar's x value, and the value becomes its
    // height. New histogram bars are blue.
    UIFacade::EnterValueOnMeanValuesChart(24, 310);
    ASSERT_EQ(window->analysisChart->BarCount(), 1u);
    EXPECT_EQ(window->analysisChart->XValue(0), 24);
    EXPECT_EQ(window->analysisChart->Value(0), 310);
    EXPECT_EQ(window->analysisChart->BarColour(0), blue);
}

TEST_F(CallbackFacade, ShowsTheSummaryRowsThatHaveText)
{
    const std::u16string texts[12] = {u"/tapes/games/jet.csw", u"44100", u"882000", u"00 : 20", u"5000",
                                      u"Even points are positive pulses", u"RLE", u"", u"", u"2.0", u"", u""};
    UIFacade::FileInfoLines lines;
    for (int line = 0; line < 12; ++line) {
        lines[line] = texts[line].c_str();
    }
    // Passing true shows the obsolete-information label; passing false, at the end of the test,
    // hides it.
    UIFacade::SetNewFileInfo(lines, true);

    // The first line, the path, fills the memo broken after each slash.
    EXPECT_EQ(window->inputFileMemo->toPlainText(), QStringLiteral("/\ntapes/\ngames/\njet.csw"));
    EXPECT_FALSE(window->inputFileMemo->isHidden());
    const std::pair<QLabel*, const char*> shown[] = {
        {window->samplingRateLabel, "44100"}, {window->totalSamplesLabel, "882000"}, {window->timeSpanLabel, "00 : 20"},
        {window->pulsesLabel, "5000"}, {window->polarityLabel, "Even points are positive pulses"},
        {window->compressionTypeLabel, "RLE"}, {window->fileFormatVersionLabel, "2.0"}};
    for (const auto& [label, text] : shown) {
        EXPECT_EQ(label->text(), QString::fromLatin1(text));
        EXPECT_FALSE(label->isHidden()) << text;
    }
    EXPECT_FALSE(window->samplingRateFormLabel->isHidden());
    // Rows given empty text are hidden, and some form labels are hidden along with their value
    // labels.
    for (QLabel* hidden : {window->encodingApplicationFormLabel, window->encodingApplicationLabel,
                           window->creatorsSignatureFormLabel, window->creatorsSignatureLabel,
                           window->machineTypeFormLabel, window->videoStandardLabel}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    EXPECT_FALSE(window->obsoleteInformationLabel->isHidden());

    UIFacade::SetNewFileInfo(lines, false);
    EXPECT_TRUE(window->obsoleteInformationLabel->isHidden());
}

TEST_F(CallbackFacade, TheChartTakesItsRoomFromThePulsesLine)
{
    const char16_t* empty = u"";
    UIFacade::FileInfoLines lines{u"big.csw", empty, empty, empty, u"5000", empty,
                                  empty, empty, empty, empty, empty, empty};
    UIFacade::SetNewFileInfo(lines, false);
    // The fifth line, a pulse count of 5000, makes the chart reserve room for at least that many
    // bars.
    const std::size_t room = window->pulsesChart->BarRoom();
    EXPECT_GE(room, 5000u);
    // The bars already there stay; a smaller count, none or no number keep the room as it is.
    for (const char16_t* pulses : {u"12", u"0", u"", u"many"}) {
        lines[4] = pulses;
        UIFacade::SetNewFileInfo(lines, false);
        EXPECT_EQ(window->pulsesChart->BarRoom(), room);
    }
    EXPECT_EQ(window->pulsesChart->BarCount(), 20u);
    EXPECT_EQ(window->pulsesChart->Value(19), 20);
}

TEST_F(CallbackFacade, SplitsThePathAfterEachSeparator)
{
    // A path without a slash stays on one line, an empty path leaves the memo empty, and a
    // trailing slash adds no empty line.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"game.csw", "game.csw"},
        {u"", ""},
        {u"/tapes/", "/\ntapes/"},
        {u"My Files/Tape 1.csw", "My Files/\nTape 1.csw"},
    };
    for (const auto& [path, memo] : cases) {
        const char16_t* empty = u"";
        UIFacade::FileInfoLines lines{path, empty, empty, empty, empty, empty,
                                      empty, empty, empty, empty, empty, empty};
        UIFacade::SetNewFileInfo(lines, false);
        EXPECT_EQ(window->inputFileMemo->toPlainText(), QString::fromUtf8(memo));
    }
}

TEST_F(CallbackFacade, LabelsAndProgressForLongOperations)
{
    UIFacade::StartDataLoading();
    EXPECT_EQ(window->loadingLabel->text(), QStringLiteral("LOADING DATA"));
    // Saving and loading colours share one label. Its text switches between the two operations,
    // and FinishWithUsingPointColours hides it.
    UIFacade::StartSavingPointColours();
    EXPECT_EQ(window->pointColourFileLabel->text(), QStringLiteral("SAVING COLOURS"));
    EXPECT_FALSE(window->pointColourFileLabel->isHidden());
    UIFacade::StartLoadingPointColours();
    EXPECT_EQ(window->pointColourFileLabel->text(), QStringLiteral("LOADING COLOURS"));
    UIFacade::FinishWithUsingPointColours();
    EXPECT_TRUE(window->pointColourFileLabel->isHidden());

    window->ShowRemovingPhaseShift();
    // 101 steps leave the value at 100, so a step past the end holds the bar at the top.
    for (int step = 0; step < 101; ++step) {
        UIFacade::StepProgressBar();
    }
    EXPECT_EQ(window->pSKProgressBar->value(), 100);
    // Hiding resets the progress to 0 and hides both the bar and its label.
    window->HideRemovingPhaseShift();
    EXPECT_EQ(window->pSKProgressBar->value(), 0);
    EXPECT_TRUE(window->pSKProgressBar->isHidden());
    EXPECT_TRUE(window->removingPhaseShiftLabel->isHidden());
}

} // namespace
