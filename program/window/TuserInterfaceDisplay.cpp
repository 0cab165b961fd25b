// The main window's display operations, called by the commands.
#include "program/window/TuserInterface.h"

#include "program/dialogs/UserInteraction.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <initializer_list>

namespace {

// Bar widths given to the pulse chart and the histogram chart by SetInitialDisplayValues.
constexpr int pulseBarWidth = 9;
constexpr int histogramBarWidth = 6;

// notFoundText fills the mean-wave labels that an analysis did not find. The two bound texts are
// the starting values of the searching-smaller-than and searching-greater-than edits.
const char* const notFoundText = "Not found";
const char* const lowerSearchBoundText = "006";
const char* const upperSearchBoundText = "012";
const char* const openedFileTimeText = "00.00";
// A run of 28 spaces; ClearLoadingLabel writes it in place of an empty text.
const QString noLoadingText(28, QLatin1Char(' '));

// The value labels of a wave group that an analysis did not find.
void ShowNotFound(std::initializer_list<QLabel*> labels)
{
    for (auto* label : labels) {
        label->setText(QString::fromLatin1(notFoundText));
    }
}

} // namespace

bool TuserInterface::IsControlEnabled(const QWidget* control) const
{
    // isEnabledTo(this) is true when the control and its parents below the window are enabled,
    // whatever the window's own state. This lets ShowOpenedFile test the close button before it
    // re-enables the window.
    return control->isEnabledTo(this);
}

void TuserInterface::SetDataControlsEnabled(bool enabled)
{
    // Every widget in dataControls gets the same enabled state; EnableDataControls and
    // DisableDataControls are the two fixed calls.
    for (auto* control : dataControls) {
        control->setEnabled(enabled);
    }
}

void TuserInterface::EnableDataControls()
{
    SetDataControlsEnabled(true);
}

void TuserInterface::DisableDataControls()
{
    SetDataControlsEnabled(false);
}

void TuserInterface::SetInitialDisplayValues()
{
    searchingSmallerThanMaskEdit->setText(QString::fromLatin1(lowerSearchBoundText));
    searchingGreaterThanMaskEdit->setText(QString::fromLatin1(upperSearchBoundText));
    pulsesChart->SetBarWidth(pulseBarWidth);
    analysisChart->SetBarWidth(histogramBarWidth);
    // Writes the starting search bounds and bar widths, then ends with ShowNotARange.
    ShowNotARange();
}

void TuserInterface::ClearLoadingLabel()
{
    loadingLabel->setText(noLoadingText);
    loadingLabel->repaint();
}

// Unlike ClearPulsesChartDisplay, this clears the loading label and leaves the chart's signals
// connected while it clears.
void TuserInterface::ClearPulsesChart()
{
    ClearLoadingLabel();
    pulsesChart->Clear();
    // No range can be chosen from an empty chart.
    DisableTZXRangeButtons();
}

void TuserInterface::ClearPulsesChartDisplay()
{
    timeLabel->clear();
    // The blocker keeps any signal that Clear emits from reaching the handlers connected in
    // ConnectEvents. The previous blocking state comes back when the blocker leaves scope at the
    // end of the method.
    const QSignalBlocker detached(pulsesChart);
    pulsesChart->Clear();
    DisableTZXRangeButtons();
}

void TuserInterface::HideFileInfoPair(QLabel* caption, QLabel* value)
{
    caption->hide();
    HideFileInfoValue(value);
}

void TuserInterface::HideFileInfoValue(QLabel* value)
{
    value->clear();
    value->hide();
}

// Hides every label that SetNewFileInfo can show, plus the memo and the obsolete-information
// warning. Polarity has no caption, so only its value is hidden.
void TuserInterface::HideFileSummary()
{
    inputFileMemo->clear();
    inputFileMemo->hide();
    HideFileInfoPair(samplingRateFormLabel, samplingRateLabel);
    HideFileInfoPair(totalSamplesFormLabel, totalSamplesLabel);
    HideFileInfoPair(timeSpanFormLabel, timeSpanLabel);
    HideFileInfoPair(pulsesFormLabel, pulsesLabel);
    HideFileInfoValue(polarityLabel);
    HideFileInfoPair(compressionTypeFormLabel, compressionTypeLabel);
    HideFileInfoPair(encodingApplicationFormLabel, encodingApplicationLabel);
    HideFileInfoPair(creatorsSignatureFormLabel, creatorsSignatureLabel);
    HideFileInfoPair(fileFormatVersionFormLabel, fileFormatVersionLabel);
    HideFileInfoPair(machineTypeFormLabel, machineTypeLabel);
    HideFileInfoPair(videoStandardFormLabel, videoStandardLabel);
    obsoleteInformationLabel->hide();
}

// Data controls and analysis navigation are disabled before anything is cleared, and bookmarkPage
// goes back to 1. The summary tab is brought to the front, and a repaint shows the empty state at
// once.
void TuserInterface::ResetDisplayForNewFile()
{
    DisableAnalysisChartNavigation();
    DisableDataControls();
    bookmarkPage = 1;
    ClearPulsesChartDisplay();
    HideFileSummary();
    ResetPointEdits();
    ClearAnalysisDisplay();
    mainPageControl->setCurrentWidget(fileSummaryTabSheet);
    repaint();
}

void TuserInterface::ShowOpenedFile(bool isTAPFile)
{
    ClearLoadingLabel();
    // The file kind picks the chart's fixed vertical maximum. Range buttons are enabled only when
    // the TZX close button is enabled and the chart has bars, and data controls only when it has
    // bars. The window is then re-enabled and focus returns to the open button.
    pulsesChart->SetFixedVerticalMaximum(isTAPFile ? tapVerticalMaximum : cswVerticalMaximum);
    pulsesChart->show();
    pulsesChart->update();
    UpdateRangeValues(false);
    timeLabel->setText(QString::fromLatin1(openedFileTimeText));
    if (IsControlEnabled(tZXCloseFileBitBtn) && pulsesChart->BarCount() > 0) {
        EnableTZXRangeButtons();
    }
    if (pulsesChart->BarCount() > 0) {
        EnableDataControls();
    }
    setEnabled(true);
    FocusOpenFileButton();
}

void TuserInterface::FocusOpenFileButton()
{
    openCSWOrTAPFileButton->setEnabled(true);
    openCSWOrTAPFileButton->setFocus();
}

void TuserInterface::ClearAnalysisChart()
{
    // The slider's value is set to 0 before its maximum, so both end at 0.
    analysisChart->hide();
    analysisChart->Clear();
    analysisChartTrackBar->setValue(0);
    analysisChartTrackBar->setMaximum(0);
}

void TuserInterface::ClearMeanWaveLabels()
{
    for (auto* label : {meanFrequencyShortLabel, meanLengthInSamplesShortLabel, meanTStatesShortLabel,
                        totalShortWaveLabel, meanFrequencyMediumLabel, meanLengthInSamplesMediumLabel,
                        meanTStatesMediumLabel, totalMediumWaveLabel, meanFrequencyLongLabel,
                        meanLengthInSamplesLongLabel, meanTStatesLongLabel, totalLongWaveLabel, baudRate300Label,
                        baudRate1200Label}) {
        label->clear();
    }
    meanWaveFactsGroupBox->repaint();
}

void TuserInterface::ClearAnalysisDisplay()
{
    ClearAnalysisChart();
    ClearMeanWaveLabels();
}

void TuserInterface::ShowShortWaveNotFound()
{
    // Each wave size has its own four labels. The two-wave case marks the short and long waves
    // plus both baud-rate labels. The three-wave case marks the short, long and medium waves.
    ShowNotFound({meanFrequencyShortLabel, meanLengthInSamplesShortLabel, meanTStatesShortLabel, totalShortWaveLabel});
}

void TuserInterface::ShowShortAndLongWavesNotFound()
{
    ShowShortWaveNotFound();
    ShowNotFound({meanFrequencyLongLabel, meanLengthInSamplesLongLabel, meanTStatesLongLabel, totalLongWaveLabel});
}

void TuserInterface::ShowTwoWaveMeansNotFound()
{
    ShowNotFound({baudRate1200Label, baudRate300Label});
    ShowShortAndLongWavesNotFound();
}

void TuserInterface::ShowThreeWaveMeansNotFound()
{
    ShowShortAndLongWavesNotFound();
    ShowNotFound(
        {meanFrequencyMediumLabel, meanLengthInSamplesMediumLabel, meanTStatesMediumLabel, totalMediumWaveLabel});
}

void TuserInterface::ShowRemovingPhaseShift()
{
    removingPhaseShiftLabel->show();
    pSKProgressBar->show();
    repaint();
}

void TuserInterface::HideRemovingPhaseShift()
{
    removingPhaseShiftLabel->hide();
    // The value returns to 0, so the next run's StepProgressBar calls fill the bar from empty.
    pSKProgressBar->setValue(0);
    pSKProgressBar->hide();
}

void TuserInterface::EnableTZXSimpleBlockButtons()
{
    for (auto* control : tzxSimpleBlockControls) {
        control->setEnabled(true);
    }
}

void TuserInterface::EnableTZXRangeButtons()
{
    for (auto* button : tzxRangeButtons) {
        button->setEnabled(true);
    }
}

void TuserInterface::DisableTZXRangeButtons()
{
    for (auto* button : tzxRangeButtons) {
        button->setEnabled(false);
    }
}

void TuserInterface::ShowTZXFileOpen()
{
    // Open is disabled and close is enabled and focused. Range buttons are enabled only when the
    // chart has bars.
    tZXOpenBitBtn->setEnabled(false);
    EnableTZXSimpleBlockButtons();
    if (pulsesChart->BarCount() > 0) {
        EnableTZXRangeButtons();
    }
    tZXCloseFileBitBtn->setEnabled(true);
    tZXCloseFileBitBtn->setFocus();
}

void TuserInterface::ShowTZXFileClosed()
{
    // Undoes ShowTZXFileOpen: the simple-block and range controls are disabled and only the open
    // button is left enabled.
    tZXCloseFileBitBtn->setEnabled(false);
    DisableTZXRangeButtons();
    for (auto* control : tzxSimpleBlockControls) {
        control->setEnabled(false);
    }
    tZXOpenBitBtn->setEnabled(true);
}

void TuserInterface::ApplicationException(const QString& message)
{
    // RunShowingErrors calls this for every exception that a handler throws. It raises the window
    // and shows the message. It then restores the enabled state as ShowOpenedFile does: data
    // controls come back only when the chart has bars, and focus returns to the open button.
    raise();
    activateWindow();
    GetUserInteraction().ShowMessage(message);
    if (pulsesChart->BarCount() > 0) {
        EnableDataControls();
    }
    setEnabled(true);
    FocusOpenFileButton();
}
