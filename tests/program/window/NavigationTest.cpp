/*
 * Checks how the main window moves through the pulse chart and sets point ranges: the page
 * buttons, the time shown for each page, go-to-point, the first and last point edits, presses on
 * chart bars, the bookmark and the histogram's paging. Each test first builds a window through the
 * Navigation fixture. The fixture opens a CSW file of equal pulses through the open button, clears
 * the scripted interaction and then records in pages every page number the chart reports. Each
 * test then clicks or types into the window and checks the chart's page, the edits, the range
 * labels and the messages shown to the user.
 */
#include "program/window/NumberTexts.h"
#include "tests/program/chart/ChartClicks.h"
#include "tests/program/window/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

// A key typed where the keyboard focus is, as the user types it.
void TypeDigit(char digit)
{
    // The event goes to whichever widget has the focus, so the window must be shown and active
    // first. A fatal assertion in this void helper returns only from the helper, and the calling
    // test goes on.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    // Qt's digit keys are consecutive from Key_0, so '5' gives Key_0 + 5, which is Key_5; the
    // digit must lie in '0'..'9'.
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + (digit - '0'));
    // The event's text carries the character, because a line edit inserts the text and not the key
    // code; a press and then a release are sent, as a real keystroke makes.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(digit)));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QLatin1Char(digit)));
    QApplication::sendEvent(target, &release);
}

// Fixture whose windows come with a pulse file already opened and with their chart's page changes
// recorded.
class Navigation : public WindowTest {
protected:
    // A window with a file of that many pulses of length 10 opened.
    std::unique_ptr<TuserInterface> OpenedWindow(std::uint32_t pulses)
    {
        auto window = MakeWindow();
        OpenThroughButton(*window, WriteEvenCSW(pulses));
        EXPECT_EQ(window->pulsesChart->BarCount(), pulses);
        // Clears what the opening asked for and showed, so a test's checks on messages see only
        // its own actions.
        Interaction().Reset();
        // Connected only after the opening, so pages holds just the changes made by the test's own
        // clicks.
        QObject::connect(window->pulsesChart, &PagedBarChart::pageChanged, [this](int page) { pages.push_back(page); });
        return window;
    }

    // Page numbers in the order pageChanged reported them.
    std::vector<int> pages;
};

TEST_F(Navigation, PageButtonsMoveOneTwentyAndTwoHundredPagesWithinTheChart)
{
    // With 50 bars on a page, 7500 pulses make 150 pages; the 1000 and 10000 buttons move 20 and
    // 200 pages, which is the test name's twenty and two hundred.
    const auto window = OpenedWindow(7500);
    // Each button is paired with the page it must lead to. Moves past either end stop at the end:
    // forward10000 from page 3 goes to page 150, not 203, and back10000 from page 129 goes to page
    // 1.
    const std::pair<QPushButton*, int> steps[] = {
        {window->nextPage, 2},      {window->nextPage, 3},      {window->forward10000, 150},
        {window->nextPage, 150},    {window->back1000, 130},    {window->previousPage, 129},
        {window->back10000, 1},     {window->previousPage, 1},  {window->forward1000, 21},
    };
    for (const auto& [button, page] : steps) {
        button->click();
        EXPECT_EQ(window->pulsesChart->Page(), page) << button->objectName().toStdString();
    }
    // The clamped clicks that left the page unchanged (nextPage on 150 and previousPage on 1) are
    // missing here, so pageChanged is emitted only when the page really changes.
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 150, 130, 129, 1, 21}));
    EXPECT_TRUE(Interaction().messages.isEmpty());
}

TEST_F(Navigation, EveryPageChangeShowsTheTimeOfItsFirstPulse)
{
    const auto window = OpenedWindow(120);
    window->nextPage->click();
    // Page 2 starts after 50 pulses of 10 samples at 44100 Hz.
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00 : 00.011337868"));
    window->previousPage->click();
    // Page 1 starts at time zero, which is shown with no fraction.
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00 : 00"));
    // The window must come back enabled once the page change has been worked out.
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(Navigation, AnErrorOfTheLibraryInsideAPageChangeIsShown)
{
    const auto window = OpenedWindow(120);
    // The library's store no longer holds the chart's points once an opening has failed.
    Interaction().pulseFiles.push_back(PathText(folder.WriteFile("broken.csw", {1, 2, 3})));
    window->openCSWOrTAPFileButton->click();
    // Refills the chart with 120 bars of length 10, so the chart has a second page while the
    // library holds no points.
    for (int bar = 0; bar < 120; ++bar) {
        window->EnterValueInChart(10);
    }
    // The data controls are enabled by hand, so the final check shows whether the failed page
    // change leaves them enabled.
    window->EnableDataControls();
    // Drops the message from the failed opening, so only the page change's error remains.
    Interaction().Reset();
    window->nextPage->click();
    EXPECT_EQ(Interaction().messages, QStringList{"Point not in the file range"});
    // The chart still moves to page 2 even though the library reported an error.
    EXPECT_EQ(window->pulsesChart->Page(), 2);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
}

TEST_F(Navigation, GoesToThePageOfAPoint)
{
    const auto window = OpenedWindow(120);
    // Points count from 0 and a page holds 50 of them, so point 99 is the last point of page 2 and
    // point 100 the first of page 3.
    window->pointMaskEdit->setText(FormatPointNumber(99));
    window->goToPointButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 2);
    window->pointMaskEdit->setText(FormatPointNumber(100));
    window->goToPointButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 3);
    EXPECT_TRUE(window->isEnabled());

    // With 120 pulses the valid points are 0 to 119; setting the text alone runs the check,
    // without a click on the button.
    window->pointMaskEdit->setText(FormatPointNumber(120));
    EXPECT_EQ(Interaction().messages, QStringList{"Go to point edit box value out of range"});
    // A refused value puts the edit back to all zeros.
    EXPECT_EQ(window->pointMaskEdit->displayText(), QStringLiteral("0000000000"));
}

TEST_F(Navigation, PointEditsAreCheckedAgainstTheBars)
{
    const auto window = OpenedWindow(120);
    // The range 0 to 119 covers all 120 points, and at 10 samples each that is 1200 samples.
    window->lastEdit->setText(FormatPointNumber(119));
    EXPECT_TRUE(Interaction().messages.isEmpty());
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("120"));
    EXPECT_EQ(window->totalBytesLabel->text(), QStringLiteral("7.5"));
    EXPECT_EQ(window->samplesInRangeLabel->text(), QStringLiteral("1200"));

    window->lastEdit->setText(FormatPointNumber(120));
    EXPECT_EQ(Interaction().messages, QStringList{"Last point edit box value out of range"});
    EXPECT_EQ(window->lastEdit->displayText(), QStringLiteral("0000000000"));
    // The range display keeps what it showed.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("120"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));

    // The largest 32-bit value is refused like any other point past the last bar.
    window->firstEdit->setText(FormatPointNumber(4294967295u));
    // last() is used because the earlier refusal's message is still in the list.
    EXPECT_EQ(Interaction().messages.last(), QStringLiteral("First point edit box value out of range"));
    EXPECT_EQ(window->firstEdit->displayText(), QStringLiteral("0000000000"));
}

TEST_F(Navigation, TypingGoesOnInAnEditWhoseChangeRanACommand)
{
    // 300 pulses, so that a last point of 125 lies in range.
    const auto window = OpenedWindow(300);
    // The window must be shown and active for the edit to take the keyboard focus that TypeDigit
    // needs.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->lastEdit->setFocus();
    // In the ten-digit masked edit each typed digit replaces the digit under the cursor, so three
    // digits typed from position 7 fill the last three places.
    window->lastEdit->setCursorPosition(7);
    // Each digit runs the range figures, which disable the window while they are worked out.
    TypeDigit('1');
    TypeDigit('2');
    TypeDigit('5');
    EXPECT_EQ(window->lastEdit->displayText(), QStringLiteral("0000000125"));
    // The range 0 to 125 holds 126 points.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("126"));
    // The edit keeps the focus even though the window was disabled and enabled again during each
    // digit's command.
    EXPECT_EQ(QApplication::focusWidget(), window->lastEdit);
    EXPECT_TRUE(Interaction().messages.isEmpty());
}

TEST_F(Navigation, AFirstPointAfterTheLastIsNotARange)
{
    const auto window = OpenedWindow(120);
    window->lastEdit->setText(FormatPointNumber(10));
    window->firstEdit->setText(FormatPointNumber(11));
    // When the first point lies after the last, the count label says so and the other range labels
    // are emptied.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("Not a range"));
    EXPECT_EQ(window->totalBytesLabel->text(), QString());
    EXPECT_EQ(window->secondsInRangeLabel->text(), QString());
    EXPECT_EQ(window->samplesInRangeLabel->text(), QString());
    window->firstEdit->setText(FormatPointNumber(10));
    // Equal first and last points make a range of one point.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("1"));
}

TEST_F(Navigation, MakeLastPlusOneMovesTheFirstPoint)
{
    const auto window = OpenedWindow(120);
    window->lastEdit->setText(FormatPointNumber(40));
    // The first point becomes 40 + 1 = 41, which lies after the last point, so the range is not a
    // range.
    window->makeFirstLastPlus1Button->click();
    EXPECT_EQ(window->firstEdit->displayText(), QStringLiteral("0000000041"));
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("Not a range"));

    window->lastEdit->setText(FormatPointNumber(119));
    // 119 + 1 = 120 is past the last bar, so it is refused and the first edit is put back to
    // zeros.
    window->makeFirstLastPlus1Button->click();
    EXPECT_EQ(Interaction().messages, QStringList{"First point edit box value out of range"});
    EXPECT_EQ(window->firstEdit->displayText(), QStringLiteral("0000000000"));
}

TEST_F(Navigation, ClickedBarsBecomeTheRangeEnds)
{
    const auto window = OpenedWindow(120);
    window->show();
    // The chart lies on the graphical display tab, which must be current for presses to reach it.
    window->mainPageControl->setCurrentWidget(window->graphicalDisplayTabSheet);
    // Page 2 holds bars 50 to 99, so bars 57, 60 and 70 are all on screen.
    window->pulsesChart->SetPage(2);
    // A left press sets the first point.
    PressAt(*window->pulsesChart, CentreOfBar(*window->pulsesChart, 57), Qt::LeftButton);
    EXPECT_EQ(window->firstEdit->displayText(), QStringLiteral("0000000057"));
    // A right press sets the last point; here the press is at the top of bar 60's column and not
    // its centre, and still picks bar 60.
    PressAt(*window->pulsesChart, TopOfColumn(*window->pulsesChart, 60), Qt::RightButton);
    EXPECT_EQ(window->lastEdit->displayText(), QStringLiteral("0000000060"));
    // Points 57 to 60 make 4 points.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("4"));
    // A middle press changes neither end of the range.
    PressAt(*window->pulsesChart, CentreOfBar(*window->pulsesChart, 70), Qt::MiddleButton);
    EXPECT_EQ(window->firstEdit->displayText(), QStringLiteral("0000000057"));
    EXPECT_EQ(window->lastEdit->displayText(), QStringLiteral("0000000060"));
}

TEST_F(Navigation, TheBookmarkKeepsAPage)
{
    const auto window = OpenedWindow(500);
    // With no bookmark stored, returning leaves the chart on page 1.
    window->returnToBookmarkButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 1);
    window->pulsesChart->SetPage(7);
    window->storeBookmarkButton->click();
    window->pulsesChart->SetPage(2);
    // Another tab is made current, so the return below must also bring back the graphical display
    // tab.
    window->mainPageControl->setCurrentWidget(window->TabSheet6);
    window->returnToBookmarkButton->click();
    EXPECT_EQ(window->pulsesChart->Page(), 7);
    EXPECT_EQ(window->mainPageControl->currentWidget(), window->graphicalDisplayTabSheet);
}

TEST_F(Navigation, TheHistogramPagesWithItsButtonsAndTrackBar)
{
    const auto window = MakeWindow();
    window->SetAnalysisTrackBarMaximum();
    // An empty histogram has a single page, so the track bar's maximum is 0.
    EXPECT_EQ(window->analysisChartTrackBar->maximum(), 0);
    for (int bar = 0; bar < 50; ++bar) {
        window->EnterValueOnMeanValuesChart(bar + 2, 1);
    }
    window->SetAnalysisTrackBarMaximum();
    // Fifty entries still fit on one page, so the maximum stays 0.
    EXPECT_EQ(window->analysisChartTrackBar->maximum(), 0);
    window->EnterValueOnMeanValuesChart(60, 1);
    window->SetAnalysisTrackBarMaximum();
    // The entry at 60 makes a second page. The track bar counts pages from zero, so value 1 stands
    // for page 2.
    EXPECT_EQ(window->analysisChartTrackBar->maximum(), 1);
    window->EnableAnalysisChartNavigation();
    EXPECT_FALSE(window->analysisChart->isHidden());

    window->analysisChartForward50Button->click();
    EXPECT_EQ(window->analysisChart->Page(), 2);
    EXPECT_EQ(window->analysisChartTrackBar->value(), 1);
    window->analysisChartForward50Button->click();
    // Moving forward from the last page leaves the page unchanged.
    EXPECT_EQ(window->analysisChart->Page(), 2);
    window->analysisChartBack50Button->click();
    EXPECT_EQ(window->analysisChart->Page(), 1);
    EXPECT_EQ(window->analysisChartTrackBar->value(), 0);
    // The track bar drives the chart as well: setting its value moves the page.
    window->analysisChartTrackBar->setValue(1);
    EXPECT_EQ(window->analysisChart->Page(), 2);

    window->ClearAnalysisDisplay();
    EXPECT_TRUE(window->analysisChart->isHidden());
    EXPECT_EQ(window->analysisChart->BarCount(), 0u);
    EXPECT_EQ(window->analysisChartTrackBar->maximum(), 0);
}

} // namespace
