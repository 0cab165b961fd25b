/*
 * Checks the main window built by the WindowTest fixture against tables of what a user should find
 * there. The tables cover each named control's class, caption, enabled state and hidden state, and
 * each edit box's start text and length. Other tests cover the page order, the data controls
 * switching as a group, error reporting, the TZX page states, the one-time font shrink and the
 * wave statistic labels. Dialog answers and shown messages go through the scripted Interaction().
 * The settings tests start this same test binary again as a child process filtered to
 * SettingsStep.InChildProcess; the parent passes the folder, the step and the expected values
 * through environment variables, and it reads the resulting INI file itself with QSettings.
 */
#include "tests/program/window/WindowFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// One row of the control table, looked up by object name, so a name missing from the window fails
// the test at that row.
struct ControlRow {
    const char* name;
    // Compared as an exact class name from the meta-object, so a subclass such as PagedBarChart
    // must be named as itself and not as its base.
    const char* kind;
    const char* caption; // nullptr: a control without a caption of its own
    // Compared with the window's own IsControlEnabled rather than QWidget::isEnabled.
    bool enabled;
    // Whether the control itself is set hidden (isHidden), not whether it is on screen; it is not
    // checked for the pages of the tab widget.
    bool hidden;
};

// Every named control of a window started without a file.
const ControlRow controls[] = {
    {"loadingLabel", "QLabel", nullptr, true, false},
    {"openCSWOrTAPFileButton", "QPushButton", "&Open file", true, false},
    {"Label2", "QLabel", "First point:", true, false},
    {"firstEdit", "QLineEdit", nullptr, false, false},
    {"Label3", "QLabel", "Last point:", true, false},
    {"lastEdit", "QLineEdit", nullptr, false, false},
    {"makeFirstLastPlus1Button", "QPushButton", "&Make last+1", false, false},
    {"Label5", "QLabel", "Total pulses in range:", true, false},
    {"totalInRangeLabel", "QLabel", "Not a range", true, false},
    {"Label16", "QLabel", "Total Spectrum bytes in range:", true, false},
    {"totalBytesLabel", "QLabel", "", true, false},
    {"Label28", "QLabel", "Time span in seconds:", true, false},
    {"secondsInRangeLabel", "QLabel", "", true, false},
    {"Label29", "QLabel", "Time span in samples:", true, false},
    {"samplesInRangeLabel", "QLabel", "", true, false},
    {"mainPageControl", "QTabWidget", nullptr, true, false},

    {"fileSummaryTabSheet", "QWidget", nullptr, true, false},
    {"inputFileMemo", "QPlainTextEdit", nullptr, true, true},
    {"timeSpanFormLabel", "QLabel", "Time span:", true, true},
    {"timeSpanLabel", "QLabel", "", true, true},
    {"pulsesFormLabel", "QLabel", "Pulses:", true, true},
    {"pulsesLabel", "QLabel", "", true, true},
    {"polarityLabel", "QLabel", "", true, true},
    {"fileFormatVersionFormLabel", "QLabel", "Format version:", true, true},
    {"fileFormatVersionLabel", "QLabel", "", true, true},
    {"encodingApplicationFormLabel", "QLabel", "Encoding application:", true, true},
    {"encodingApplicationLabel", "QLabel", "", true, true},
    {"compressionTypeFormLabel", "QLabel", "Compression type:", true, true},
    {"compressionTypeLabel", "QLabel", "", true, true},
    {"creatorsSignatureFormLabel", "QLabel", "Creators signature:", true, true},
    {"creatorsSignatureLabel", "QLabel", "", true, true},
    {"samplingRateFormLabel", "QLabel", "Sampling rate:", true, true},
    {"samplingRateLabel", "QLabel", "", true, true},
    {"totalSamplesFormLabel", "QLabel", "Samples:", true, true},
    {"totalSamplesLabel", "QLabel", "", true, true},
    {"obsoleteInformationLabel", "QLabel",
     "Phase shift information made by withdrawn release 20 of Vel Marra detected!", true, true},
    {"machineTypeFormLabel", "QLabel", "Machine type:", true, true},
    {"machineTypeLabel", "QLabel", "", true, true},
    {"videoStandardFormLabel", "QLabel", "Video standard:", true, true},
    {"videoStandardLabel", "QLabel", "", true, true},

    {"graphicalDisplayTabSheet", "QWidget", nullptr, true, false},
    {"back10000", "QPushButton", "Ba&ck 10000", false, false},
    {"back1000", "QPushButton", "B&ack 1000", false, false},
    {"previousPage", "QPushButton", "&Previous page", false, false},
    {"nextPage", "QPushButton", "&Next page", false, false},
    {"forward1000", "QPushButton", "Fo&rward 1000", false, false},
    {"forward10000", "QPushButton", "For&ward 10000", false, false},
    {"goToTimeButton", "QPushButton", "&Go to &seconds:", false, false},
    {"timeMaskEdit", "QLineEdit", nullptr, false, false},
    {"goToPointButton", "QPushButton", "Go to &point:", false, false},
    {"pointMaskEdit", "QLineEdit", nullptr, false, false},
    {"pulsesChart", "PagedBarChart", nullptr, true, true},
    {"timeLabel", "QLabel", "", true, false},

    {"TabSheet5", "QWidget", nullptr, true, false},
    {"carrierToneColourButton", "QPushButton", "Colour pulses in range as carrier tone", false, false},
    {"syncColourButton", "QPushButton", "Colour pulses in range as a data start mark", false, false},
    {"endMarkColourButton", "QPushButton", "Colour pulses in range as a data end mark", false, false},
    {"gapColourButton", "QPushButton", "Colour pulses in range as gap", false, false},
    {"specialColourButton", "QPushButton", "Colour pulses in range with special colour", false, false},
    {"sequenceOfPulsesColourButton", "QPushButton", "Colour pulses in range as a sequence of pulses", false, false},
    {"zX81ColourButton", "QPushButton", "Colour pulses in range as ZX81 bits and bytes", false, false},
    {"commodoreColourButton", "QPushButton",
     "Colour pulses in range as Commodore bits and bytes.  (VIC-20 / 64 / Plus 4 standard files)", false, false},
    {"GroupBox10", "QGroupBox", "Colour 2 Wave Length Data", true, false},
    {"twoWaveData0To7CoupleButton", "QPushButton",
     "Colour pulses in range with the order bit 0 to bit 7.  (Enterprise / Jupiter Ace)", false, false},
    {"twoWaveData7To0CoupleButton", "QPushButton",
     "Colour pulses in range with the order bit 7 to bit 0.  (Spectrum / Amstrad / Sam Coup\u00e9)", false, false},
    {"GroupBox11", "QGroupBox", "Colour Kansas City Standard Data Bits And Bytes", true, false},
    {"bBC300ColourButton", "QPushButton", "Colour pulses in range as KCS.  (BBC 300 baud)", false, false},
    {"bBC1200ColourButton", "QPushButton", "Colour pulses in range as 1200 baud, 8N1 format.  (BBC / Electron)",
     false, false},
    {"atom300ColourButton", "QPushButton", "Colour pulses in range as Atom 300 baud", false, false},
    {"atom1200ColourButton", "QPushButton", "Colour pulses in range as Atom 1200 baud", false, false},
    {"mSXColourButton", "QPushButton", "Colour pulses in range as 1200 baud, 8N2 format.  (MSX)", false, false},
    {"dragonColourButton", "QPushButton", "Colour pulses in range as Dragon", false, false},
    {"oricSlowButton", "QPushButton", "Colour pulses in range as Oric slow format", false, false},
    {"GroupBox3", "QGroupBox", "Write / Read Point Colours", true, false},
    {"savePointColoursButton", "QPushButton", "Point colours &to file", false, false},
    {"loadPointColoursButton", "QPushButton", "Point colours &from file", false, false},
    {"pointColourFileLabel", "QLabel", "", true, true},

    {"findValuesTabSheet", "QWidget", nullptr, true, false},
    {"Label4", "QLabel", "Number of waves:", true, false},
    {"mean1WavesButton", "QPushButton", "1", false, false},
    {"mean2WavesButton", "QPushButton", "2", false, false},
    {"mean3WavesButton", "QPushButton", "3", false, false},
    {"meanWaveFactsGroupBox", "QGroupBox", "Mean Wave Statistics", true, false},
    {"GroupBox1", "QGroupBox", "Short wave", true, false},
    {"GroupBox2", "QGroupBox", "Medium wave", true, false},
    {"GroupBox4", "QGroupBox", "Long wave", true, false},
    {"meanFrequencyShortLabel", "QLabel", "", true, false},
    {"meanLengthInSamplesShortLabel", "QLabel", "", true, false},
    {"meanTStatesShortLabel", "QLabel", "", true, false},
    {"totalShortWaveLabel", "QLabel", "", true, false},
    {"meanFrequencyMediumLabel", "QLabel", "", true, false},
    {"meanLengthInSamplesMediumLabel", "QLabel", "", true, false},
    {"meanTStatesMediumLabel", "QLabel", "", true, false},
    {"totalMediumWaveLabel", "QLabel", "", true, false},
    {"meanFrequencyLongLabel", "QLabel", "", true, false},
    {"meanLengthInSamplesLongLabel", "QLabel", "", true, false},
    {"meanTStatesLongLabel", "QLabel", "", true, false},
    {"totalLongWaveLabel", "QLabel", "", true, false},
    {"baudRatesGroupBox", "QGroupBox", "Baud rates", true, false},
    {"baudRate300Label", "QLabel", "", true, false},
    {"baudRate1200Label", "QLabel", "", true, false},
    {"analysisChart", "PagedBarChart", nullptr, true, true},
    {"analysisChartBack50Button", "QPushButton", "&Back 50", false, false},
    {"analysisChartForward50Button", "QPushButton", "&Forward 50", false, false},
    {"analysisChartTrackBar", "QSlider", nullptr, false, false},

    {"TabSheet6", "QWidget", nullptr, true, false},
    {"GroupBox8", "QGroupBox", "Find A Pulse With A Length Outwith This Range", true, false},
    {"searchingGreaterThanMaskEdit", "QLineEdit", nullptr, false, false},
    {"searchingSmallerThanMaskEdit", "QLineEdit", nullptr, false, false},
    {"findPulseButton", "QPushButton", "Find starting from the next page", false, false},
    {"findGapButton", "QPushButton", "Find next gap using the gap colour starting from the next page", false, false},
    {"storeBookmarkButton", "QPushButton", "Put bookmark on the current page", false, false},
    {"returnToBookmarkButton", "QPushButton", "Go to bookmarked page", false, false},

    {"TabSheet8", "QWidget", nullptr, true, false},
    {"tZXOpenBitBtn", "QPushButton", "Create new TZX file or open existing TZX file", true, false},
    {"tZXCloseFileBitBtn", "QPushButton", "Close TZX file", false, false},
    {"GroupBox7", "QGroupBox",
     "Pulse colour coding must be done before using these buttons.  The data may finish with an incomplete byte and "
     "there may be a trailing gap.",
     true, false},
    {"tZXPureDataButton", "QPushButton", "Append selected pure data and optional trailing gap", false, false},
    {"tZXBlock11Button", "QPushButton",
     "Append selected file (carrier tone - data start mark wave - data - optional trailing gap)", false, false},
    {"tZXSequenceOfPulsesButton", "QPushButton", "Append selected sequence of pulses", false, false},
    {"tZXPureToneButton", "QPushButton", "Append selected carrier tone", false, false},
    {"tZXGapButton", "QPushButton", "Append selected gap", false, false},
    {"tZXTextDescriptionButton", "QPushButton", "Append this text description:", false, false},
    {"tZXTextDescriptionEdit", "QLineEdit", nullptr, false, false},
    {"tZXStopTheTapeButton", "QPushButton", "Append a \"Stop the tape\" command", false, false},
    {"tZXStop48KButton", "QPushButton", "Append a \"Stop the tape if in 48K mode\" command", false, false},
    {"tZXAppendAHighSignalLevelButton", "QPushButton", "Append a high signal level", false, false},
    {"tZXAppendALowSignalLevelButton", "QPushButton", "Append a low signal level", false, false},

    {"TabSheet4", "QWidget", nullptr, true, false},
    {"Label8", "QLabel",
     "WAV files should have been lowpass filtered as described in the how to record document if removing phase "
     "shift.",
     true, false},
    {"Label13", "QLabel",
     "Will use range frequency filter and creators signature.  Will also use phase shift keying if specified.", true,
     false},
    {"Label26", "QLabel",
     "For Spectrum tapes a low frequency filter of 600 and a high frequency filter of 4000 is suitable.  For Acorn "
     "tapes a low frequency filter of 1000 and a high frequency filter of 3600 is suitable.",
     true, false},
    {"Label17", "QLabel",
     "Phase shift keying is required if you recorded with an amplifier that applies a phase shift to waves.  It may "
     "be that all of these amplifiers apply a +90 degree shift so the size of the shift removed is set to -90.  ",
     true, false},
    {"openWAVFilesButton", "QPushButton", "&Select and convert WAV files", true, false},
    {"highFrequencyMaskEdit", "QLineEdit", nullptr, true, false},
    {"lowFrequencyMaskEdit", "QLineEdit", nullptr, true, false},
    {"signatureEdit", "QLineEdit", nullptr, true, false},
    {"removePhaseShiftCheckBox", "QCheckBox", "Remove Phase Shift", true, false},
    {"removingPhaseShiftLabel", "QLabel", "REMOVING PHASE SHIFT", true, true},
    {"pSKProgressBar", "QProgressBar", nullptr, true, true},

    {"TabSheet7", "QWidget", nullptr, true, false},
    {"smallMonitorButton", "QPushButton", "Small Monitor Adjustments", true, false},
};

// Picks the caption by widget kind, trying the kinds in order. QAbstractButton covers both the
// push buttons and the check box. Buttons return their raw text, so '&' mnemonic markers stay in,
// as the table spells them. Labels give their text, group boxes their title, and any other widget
// gives an empty string.
QString CaptionOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    return {};
}

// One row per edit box: the text it shows at start and its maximum length in characters.
struct EditRow {
    const char* name;
    // Compared with displayText, so mask blanks count as the characters the mask shows in their
    // place.
    const char* shown;
    int maxLength;
};

// What each edit box shows at start, and how many characters it takes.
const EditRow edits[] = {
    {"firstEdit", "0000000000", 10},
    {"lastEdit", "0000000000", 10},
    {"pointMaskEdit", "0000000000", 10},
    {"timeMaskEdit", "0000.00000", 10},
    {"searchingGreaterThanMaskEdit", "012", 3},
    {"searchingSmallerThanMaskEdit", "006", 3},
    {"highFrequencyMaskEdit", "3600", 4},
    {"lowFrequencyMaskEdit", "1000", 4},
    {"signatureEdit", "", 150},
    {"tZXTextDescriptionEdit", "", 255},
};

using MainWindow = WindowTest;

// Only rows with a non-null caption check their caption, so a row with "" still requires an empty
// caption. The first row whose control cannot be found ends the test, and the rows after it are
// not checked.
TEST_F(MainWindow, HoldsEveryControlWithItsCaptionAndState)
{
    const auto window = MakeWindow();
    for (const auto& row : controls) {
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_STREQ(control->metaObject()->className(), row.kind) << row.name;
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption)) << row.name;
        }
        EXPECT_EQ(window->IsControlEnabled(control), row.enabled) << row.name;
        // The page control hides every page but the shown one.
        if (qobject_cast<QTabWidget*>(control->parentWidget()->parentWidget()) == nullptr) {
            // A page's parent is the tab widget's internal stack, so a QTabWidget as the
            // grandparent marks a page; pages skip this check because only the current one is
            // shown.
            EXPECT_EQ(control->isHidden(), row.hidden) << row.name;
        }
    }
    // Building the window leaves the window itself enabled, even though many of its controls start
    // off.
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainWindow, EditBoxesShowTheirMasksBlanksAsZeros)
{
    const auto window = MakeWindow();
    for (const auto& row : edits) {
        const auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(row.name));
        ASSERT_NE(edit, nullptr) << row.name;
        // With the masks, an untouched box shows zeros, for example "0000.00000" for the time.
        EXPECT_EQ(edit->displayText(), QString::fromLatin1(row.shown)) << row.name;
        EXPECT_EQ(edit->maxLength(), row.maxLength) << row.name;
    }
    // The bounds are read from the search boxes' start text, so "012" gives 12 and "006" gives 6.
    EXPECT_EQ(window->GetUpperSearchBound(), 12u);
    EXPECT_EQ(window->GetLowerSearchBound(), 6u);
    // Clearing the box leaves the mask showing "000", which reads as a bound of 0.
    window->searchingSmallerThanMaskEdit->clear();
    EXPECT_EQ(window->searchingSmallerThanMaskEdit->displayText(), QStringLiteral("000"));
    EXPECT_EQ(window->GetLowerSearchBound(), 0u);
}

TEST_F(MainWindow, HasEightPagesInOrderAndTheFirstShown)
{
    const auto window = MakeWindow();
    const QStringList pages{"File summary", "Graphical display", "Colour code pulses", "Find wave values",
                            "Search",       "Create TZX file",   "Create CSW file",    "About"};
    // Eight tabs, compared by count before the titles so that a short tab list fails here rather
    // than reading past its end.
    ASSERT_EQ(window->mainPageControl->count(), pages.size());
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(window->mainPageControl->tabText(page), pages[page]);
    }
    EXPECT_EQ(window->mainPageControl->currentWidget(), window->fileSummaryTabSheet);
    EXPECT_EQ(window->analysisChartTrackBar->maximum(), 0);
    EXPECT_EQ(window->pSKProgressBar->value(), 0);
    EXPECT_EQ(window->pSKProgressBar->maximum(), 100);
    // The pulse chart and the analysis chart start with different bar widths, 9 and 6.
    EXPECT_EQ(window->pulsesChart->BarWidth(), 9);
    EXPECT_EQ(window->analysisChart->BarWidth(), 6);
}

TEST_F(MainWindow, SwitchesTheFortyDataControlsTogether)
{
    const auto window = MakeWindow();
    // AllDataControlsEnabled, from the fixture, checks the whole group at once in either
    // direction.
    window->EnableDataControls();
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
    // The Oric slow button lies outside that group and stays off even after the group is turned
    // on.
    EXPECT_FALSE(window->IsControlEnabled(window->oricSlowButton));
    window->DisableDataControls();
    EXPECT_TRUE(AllDataControlsEnabled(*window, false));
}

TEST_F(MainWindow, AnErrorIsShownAndLeavesTheWindowUsable)
{
    const auto window = MakeWindow();
    // The window and the open button are both turned off first, so the error handler has to turn
    // them back on.
    window->setEnabled(false);
    window->openCSWOrTAPFileButton->setEnabled(false);
    window->ApplicationException(QStringLiteral("Pulse not found"));
    // The scripted interaction records the text instead of showing a dialog.
    EXPECT_EQ(Interaction().messages, QStringList{"Pulse not found"});
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->IsControlEnabled(window->openCSWOrTAPFileButton));
    // Without bars the data controls stay off; with bars they come back.
    EXPECT_TRUE(AllDataControlsEnabled(*window, false));
    // Putting a value into the chart gives it bars, so the next error turns the data controls on
    // as well.
    window->EnterValueInChart(5);
    window->ApplicationException(QStringLiteral("again"));
    EXPECT_TRUE(AllDataControlsEnabled(*window, true));
}

TEST_F(MainWindow, ShowsTheTZXFileStateWithOrWithoutPulses)
{
    const auto window = MakeWindow();
    // Buttons that need only an open TZX file.
    const QList<QWidget*> simple{window->tZXTextDescriptionButton, window->tZXTextDescriptionEdit,
                                 window->tZXStopTheTapeButton, window->tZXStop48KButton,
                                 window->tZXAppendAHighSignalLevelButton, window->tZXAppendALowSignalLevelButton};
    // Buttons that also need pulses in a range.
    const QList<QWidget*> ranges{window->tZXSequenceOfPulsesButton, window->tZXPureDataButton,
                                 window->tZXBlock11Button, window->tZXPureToneButton, window->tZXGapButton};
    const auto enabled = [&](const QList<QWidget*>& group) {
        return std::all_of(group.begin(), group.end(), [&](QWidget* w) { return window->IsControlEnabled(w); });
    };
    const auto disabled = [&](const QList<QWidget*>& group) {
        return std::none_of(group.begin(), group.end(), [&](QWidget* w) { return window->IsControlEnabled(w); });
    };

    // Opening a TZX file without pulses turns on only the simple group, and it swaps the open and
    // close buttons.
    window->ShowTZXFileOpen();
    EXPECT_TRUE(enabled(simple));
    EXPECT_TRUE(disabled(ranges));
    EXPECT_FALSE(window->IsControlEnabled(window->tZXOpenBitBtn));
    EXPECT_TRUE(window->IsControlEnabled(window->tZXCloseFileBitBtn));

    // A pulse file opened while the TZX file is open adds the range buttons.
    Interaction().pulseFiles.push_back(PathText(WriteEvenCSW(3)));
    window->openCSWOrTAPFileButton->click();
    EXPECT_TRUE(enabled(ranges));

    // Closing turns off both groups, whether or not pulses are loaded.
    window->ShowTZXFileClosed();
    EXPECT_TRUE(disabled(simple));
    EXPECT_TRUE(disabled(ranges));
    EXPECT_TRUE(window->IsControlEnabled(window->tZXOpenBitBtn));
    EXPECT_FALSE(window->IsControlEnabled(window->tZXCloseFileBitBtn));
}

TEST_F(MainWindow, SmallMonitorAdjustmentHappensOnce)
{
    const auto window = MakeWindow();
    // The file's path, the creator's signature and the pulse chart's texts.
    const QList<QWidget*> shrunk{window->inputFileMemo, window->creatorsSignatureLabel, window->pulsesChart};
    // The start sizes are recorded so that each click can be compared against them rather than
    // against the size before that click.
    QList<int> sizes;
    for (const auto* widget : shrunk) {
        sizes.append(widget->font().pointSize());
    }
    // Both clicks expect the start size minus 2, so the second click must leave the fonts
    // unchanged; the button is already off after the first.
    for (int click = 0; click < 2; ++click) {
        window->smallMonitorButton->click();
        for (qsizetype index = 0; index < shrunk.size(); ++index) {
            EXPECT_EQ(shrunk[index]->font().pointSize(), sizes[index] - 2) << shrunk[index]->objectName().toStdString();
        }
        EXPECT_FALSE(window->IsControlEnabled(window->smallMonitorButton));
    }
}

TEST_F(MainWindow, WaveLabelsShowNotFoundByGroup)
{
    const auto window = MakeWindow();
    // The two-wave case fills the baud rate and long wave labels with "Not found" but leaves the
    // medium wave labels empty.
    window->ShowTwoWaveMeansNotFound();
    EXPECT_EQ(window->baudRate300Label->text(), QStringLiteral("Not found"));
    EXPECT_EQ(window->totalLongWaveLabel->text(), QStringLiteral("Not found"));
    EXPECT_EQ(window->meanFrequencyMediumLabel->text(), QString());
    // The three-wave case also marks the medium wave labels.
    window->ShowThreeWaveMeansNotFound();
    EXPECT_EQ(window->meanTStatesMediumLabel->text(), QStringLiteral("Not found"));
    // Clearing empties the labels filled by both cases.
    window->ClearAnalysisDisplay();
    EXPECT_EQ(window->baudRate300Label->text(), QString());
    EXPECT_EQ(window->meanTStatesMediumLabel->text(), QString());
}

// Settings are kept between runs: one process writes them as its window goes, the next reads them.
const char* const settingsStepVariable = "VELMARRA_TEST_SETTINGS_STEP";

// Runs one settings step in a fresh process so that a setting has to go through the settings file
// to reach the next run. The child is this test binary, filtered to the child test. The folder,
// the step and the expected values, written as "signature|flag", are passed through environment
// variables.
void RunSettingsStep(const QString& folder, const char* step, const QString& extra = {})
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMARRA_TEST_SETTINGS"), folder);
    environment.insert(QString::fromLatin1(settingsStepVariable), QString::fromLatin1(step));
    environment.insert(QStringLiteral("VELMARRA_TEST_SETTINGS_EXPECTED"), extra);
    child.setProcessEnvironment(environment);
    // The filter picks only the child test, which skips itself whenever no step is given.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsStep.InChildProcess")});
    // The wait is at most 60000 ms. A failed ASSERT here returns only from this helper, so the
    // calling test goes on to its next check.
    ASSERT_TRUE(child.waitForFinished(60000));
    // A non-zero exit code means the child's test failed; its output is printed so that the
    // child's own failure message can be seen.
    EXPECT_EQ(child.exitCode(), 0) << step << "\n" << child.readAllStandardOutput().toStdString();
}

QString SettingsFile(const QString& folder)
{
    // The INI file the parent expects under the folder: a subfolder and a .conf file named after
    // the application.
    return folder + QStringLiteral("/Vel Marra/Vel Marra.conf");
}

TEST(Settings, AreWrittenAtTheEndAndReadByTheNextRun)
{
    QTemporaryDir folder;
    // The write step changes the signature and the check box; the settings are expected in the
    // file once the child's window is gone.
    RunSettingsStep(folder.path(), "write");
    QSettings written(SettingsFile(folder.path()), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("Signature")).toString(), QStringLiteral("Ann Example"));
    // An integer, as a later run reads it.
    EXPECT_EQ(written.value(QStringLiteral("Remove Phase Shift")).toString(), QStringLiteral("1"));
    // A second process must find both values in the file.
    RunSettingsStep(folder.path(), "read", QStringLiteral("Ann Example|1"));
}

TEST(Settings, AValueOfAnotherTypeKeepsTheDefault)
{
    QTemporaryDir folder;
    {
        // This inner scope destroys the QSettings object, which writes its values to the file
        // before the child starts.
        QSettings wrong(SettingsFile(folder.path()), QSettings::IniFormat);
        // Values of the wrong type: a string list for the signature and a bool for the flag,
        // instead of the integer the test above expects.
        wrong.setValue(QStringLiteral("Signature"), QStringList{"a", "b"});
        wrong.setValue(QStringLiteral("Remove Phase Shift"), true);
    }
    // "|0" expects an empty signature and an unchecked box, the defaults, despite the values in
    // the file.
    RunSettingsStep(folder.path(), "read", QStringLiteral("|0"));
}

TEST(Settings, FirstRunWritesAnEmptySignatureAndZero)
{
    QTemporaryDir folder;
    // With no file present, the child must show the defaults.
    RunSettingsStep(folder.path(), "read", QStringLiteral("|0"));
    QSettings written(SettingsFile(folder.path()), QSettings::IniFormat);
    // Even with nothing to read, the run leaves a file with both keys in it.
    EXPECT_EQ(written.value(QStringLiteral("Signature")).toString(), QString());
    EXPECT_EQ(written.value(QStringLiteral("Remove Phase Shift")).toString(), QStringLiteral("0"));
}

// The child's part of the settings tests.
TEST(SettingsStep, InChildProcess)
{
    // Runs without the step variable, which includes every normal run of the suite, skip this
    // test.
    const QByteArray step = qgetenv(settingsStepVariable);
    if (step.isEmpty()) {
        GTEST_SKIP() << "runs only as the child process of a settings test";
    }
    // The window is held by unique_ptr and destroyed when the test body ends, which is when the
    // parent expects the settings to be written.
    auto window = std::make_unique<TuserInterface>(QStringList{QStringLiteral("Vel_Marra")});
    if (step == "write") {
        window->signatureEdit->setText(QStringLiteral("Ann Example"));
        window->removePhaseShiftCheckBox->setChecked(true);
    } else {
        // Split on '|': "|0" gives an empty signature and "0", and a signature followed by "|1"
        // gives that signature and "1".
        const QStringList expected = qEnvironmentVariable("VELMARRA_TEST_SETTINGS_EXPECTED").split(QLatin1Char('|'));
        ASSERT_EQ(expected.size(), 2);
        EXPECT_EQ(window->signatureEdit->text(), expected[0]);
        // Only "1" counts as checked; any other flag expects the box unchecked.
        EXPECT_EQ(window->removePhaseShiftCheckBox->isChecked(), expected[1] == QStringLiteral("1"));
    }
}

} // namespace
