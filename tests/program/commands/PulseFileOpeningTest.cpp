/*
 * Tests opening CSW and TAP pulse files, through the open-file button and from the command line.
 * Each test builds a window with MakeWindow and writes its files into the test's folder. It then
 * checks the chart, the summary labels, the messages and beeps recorded by Interaction(), and
 * which controls are enabled. ExpectNothingOpen states what every failed or refused opening must
 * leave behind.
 */
#include "program/window/NumberTexts.h"
#include "tests/program/window/WindowFixture.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

using namespace TestSupport_ns;

class PulseFileOpening : public WindowTest {
protected:
    // After a failed opening no file is shown and only the open button stays usable, so the user
    // can try again.
    void ExpectNothingOpen(const TuserInterface& window)
    {
        EXPECT_EQ(window.pulsesChart->BarCount(), 0u);
        EXPECT_TRUE(window.inputFileMemo->isHidden());
        EXPECT_TRUE(window.samplingRateLabel->isHidden());
        EXPECT_TRUE(window.pulsesFormLabel->isHidden());
        EXPECT_TRUE(AllDataControlsEnabled(window, false));
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(window.IsControlEnabled(window.openCSWOrTAPFileButton));
    }
};

TEST_F(PulseFileOpening, OpensACSWFileChosenInTheDialog)
{
    const auto window = MakeWindow();
    const auto path = WriteCSW("game.csw", {20, 30, 40, 50, 60});
    OpenThroughButton(*window, path);

    EXPECT_TRUE(Interaction().messages.isEmpty()) << Interaction().messages.join('\n').toStdString();
    EXPECT_EQ(Interaction().beeps, 1);
    ASSERT_EQ(window->pulsesChart->BarCount(), 5u);
    EXPECT_EQ(window->pulsesChart->Value(4), 60);
    // A CSW chart is scaled to 100 and a TAP chart to 1000.
    EXPECT_EQ(window->pulsesChart->FixedVerticalMaximum(), 100.0);
    EXPECT_FALSE(window->pulsesChart->isHidden());
    EXPECT_EQ(window->samplingRateLabel->text(), QStringLiteral("44100"));
    EXPECT_EQ(window->pulsesLabel->text(), QStringLiteral("5"));
    EXPECT_EQ(window->compressionTypeLabel->text(), QStringLiteral("RLE"));
    EXPECT_EQ(window->fileFormatVersionLabel->text(), QStringLiteral("2.0"));
    EXPECT_TRUE(window->machineTypeFormLabel->isHidden());
    EXPECT_EQ(window->inputFileMemo->toPlainText().split('\n').last(), QStringLiteral("game.csw"));
    EXPECT_EQ(window->loadingLabel->text().trimmed(), QString());
    EXPECT_EQ(window->timeLabel->text(), QStringLiteral("00.00"));
    // The selected range is the first point.
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("1"));
    // One pulse counts as 1/16 of a byte.
    EXPECT_EQ(window->totalBytesLabel->text(), QStringLiteral("0.0625"));
    // The first pulse is 20 samples long, so it lasts 20/44100 seconds.
    EXPECT_EQ(window->secondsInRangeLabel->text(), FloatToStr(20.0 / 44100));
    EXPECT_EQ(window->samplesInRangeLabel->text(), QStringLiteral("20"));
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
    // The Oric slow button stays disabled even when all the other data controls are enabled.
    EXPECT_FALSE(window->IsControlEnabled(window->oricSlowButton));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->IsControlEnabled(window->openCSWOrTAPFileButton));
}

TEST_F(PulseFileOpening, OpensATAPFileWithTheTallerScale)
{
    const auto window = MakeWindow();
    auto tap = TAPFileOf(1, {400, 400, 800, 800});
    OpenThroughButton(*window, folder.WriteFile("game.Tap", tap.Build()));

    EXPECT_TRUE(Interaction().messages.isEmpty()) << Interaction().messages.join('\n').toStdString();
    EXPECT_EQ(window->pulsesChart->BarCount(), 4u);
    EXPECT_EQ(window->pulsesChart->FixedVerticalMaximum(), 1000.0);
    EXPECT_EQ(window->machineTypeLabel->text(), QStringLiteral("Commodore 64"));
    EXPECT_EQ(window->videoStandardLabel->text(), QStringLiteral("PAL"));
    EXPECT_FALSE(window->samplingRateLabel->text().isEmpty());
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
}

TEST_F(PulseFileOpening, ABadFileIsReportedAndLeavesNothingOpen)
{
    const auto window = MakeWindow();
    OpenThroughButton(*window, WriteCSW("first.csw", {20, 30}));
    Interaction().Reset();
    auto broken = CSW2File({20, 30}).Build();
    // Breaking the first header byte makes the file fail as a CSW file.
    broken[0] = 'X';
    OpenThroughButton(*window, folder.WriteFile("broken.csw", broken));

    EXPECT_EQ(Interaction().messages, QStringList{"Doesn't appear to be a valid CSW file"});
    EXPECT_EQ(Interaction().beeps, 0);
    // The failure also closes the file that was open before it.
    ExpectNothingOpen(*window);
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("Not a range"));
}

TEST_F(PulseFileOpening, AnUnknownExtensionIsRefused)
{
    const auto window = MakeWindow();
    OpenThroughButton(*window, folder.WriteFile("tape.wav", {1, 2, 3}));
    EXPECT_EQ(Interaction().messages, QStringList{"Not a recognised file extention"});
    ExpectNothingOpen(*window);
}

TEST_F(PulseFileOpening, CancellingTheDialogChangesNothing)
{
    const auto window = MakeWindow();
    OpenThroughButton(*window, WriteCSW("first.csw", {20, 30, 40}));
    // A non-default tab, so the test can show that the cancel leaves it in place.
    window->mainPageControl->setCurrentWidget(window->TabSheet6);
    Interaction().Reset();
    window->openCSWOrTAPFileButton->click();

    EXPECT_TRUE(Interaction().messages.isEmpty());
    EXPECT_EQ(Interaction().beeps, 0);
    EXPECT_EQ(window->pulsesChart->BarCount(), 3u);
    EXPECT_EQ(window->pulsesLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(window->mainPageControl->currentWidget(), window->TabSheet6);
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PulseFileOpening, ASecondFileReplacesTheFirst)
{
    const auto window = MakeWindow();
    OpenThroughButton(*window, WriteEvenCSW(120));
    // The room for the bars was taken once, from the count, before they came.
    EXPECT_EQ(window->pulsesChart->BarRoom(), 120u);
    // Moves the page, bookmark, last point and tab away from their defaults. The second opening
    // must then set them all back.
    window->pulsesChart->SetPage(3);
    window->bookmarkPage = 3;
    window->lastEdit->setText(FormatPointNumber(9));
    window->mainPageControl->setCurrentWidget(window->TabSheet6);
    OpenThroughButton(*window, WriteCSW("second.csw", {70, 80}));

    ASSERT_EQ(window->pulsesChart->BarCount(), 2u);
    EXPECT_EQ(window->pulsesChart->Value(0), 70);
    EXPECT_EQ(window->pulsesChart->Value(1), 80);
    EXPECT_EQ(window->pulsesChart->BarColour(1), 0x00FFFFu);
    // Opening fewer bars keeps the room already taken for 120.
    EXPECT_EQ(window->pulsesChart->BarRoom(), 120u);
    EXPECT_EQ(window->pulsesChart->Page(), 1);
    EXPECT_EQ(window->bookmarkPage, 1);
    EXPECT_EQ(window->lastEdit->displayText(), QStringLiteral("0000000000"));
    EXPECT_EQ(window->totalInRangeLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window->mainPageControl->currentWidget(), window->fileSummaryTabSheet);
    // One beep for each successful opening.
    EXPECT_EQ(Interaction().beeps, 2);
}

TEST_F(PulseFileOpening, OpensTheFileNamedOnTheCommandLine)
{
    const auto path = WriteCSW("Tape 1.csw", {20, 30, 40});
    // A path with a blank that reached the program as two arguments is joined again.
    const QStringList parts = PathText(path).split(' ');
    // Requires exactly one blank in the whole path, so the test folder's path must contain none.
    ASSERT_EQ(parts.size(), 2);
    const auto window = MakeWindow(parts);
    EXPECT_EQ(window->pulsesChart->BarCount(), 3u);
    EXPECT_EQ(Interaction().beeps, 1);
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PulseFileOpening, AFailedCommandLineOpeningLeavesTheConstruction)
{
    try {
        // A command-line file that cannot be opened throws out of the window's construction. No
        // window is left in userInterface and no message is shown.
        MakeWindow({PathText(folder.Path("missing.csw"))});
        FAIL() << "the window was built";
    } catch (const std::exception& error) {
        EXPECT_FALSE(std::string(error.what()).empty());
    }
    EXPECT_EQ(userInterface, nullptr);
    EXPECT_TRUE(Interaction().messages.isEmpty());
}

TEST_F(PulseFileOpening, StartsWithoutAFileWithOnlyTheOpenButton)
{
    const auto window = MakeWindow();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->IsControlEnabled(window->openCSWOrTAPFileButton));
    EXPECT_TRUE(AllDataControlsEnabled(*window, false));
    EXPECT_EQ(Interaction().beeps, 0);
}

TEST_F(PulseFileOpening, ShowsTheShippedSample)
{
    const auto window = MakeWindow({QStringLiteral(VELMARRA_SAMPLE)});
    window->show();
    EXPECT_EQ(window->encodingApplicationLabel->text(), QStringLiteral("Vel Marra sample"));
    EXPECT_EQ(window->samplingRateLabel->text(), QStringLiteral("44100"));
    EXPECT_EQ(window->compressionTypeLabel->text(), QStringLiteral("RLE"));
    EXPECT_GT(window->pulsesChart->BarCount(), 6000u);
    EXPECT_EQ(window->pulsesLabel->text(), QString::number(window->pulsesChart->BarCount()));

    window->mainPageControl->setCurrentWidget(window->graphicalDisplayTabSheet);
    const QImage chart = window->pulsesChart->grab().toImage();
    const QRect firstBar = window->pulsesChart->BarRectangle(0, window->pulsesChart->Value(0));
    ASSERT_GT(firstBar.height(), 2);
    // The first bar of the sample is drawn in the starting yellow.
    EXPECT_EQ(chart.pixelColor(firstBar.center()), QColor(Qt::yellow));
}

} // namespace
