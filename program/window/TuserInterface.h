// The main window: a strip above eight tab pages, the pulse chart and the wave-length
// histogram. Its display operations are called by the commands and the library's callbacks;
// its event handlers run the commands. The files beside this header:
//   TuserInterface.cpp            its construction, settings and focus
//   TuserInterfaceStrip.cpp       the strip: the open-file button, the point edits, the range values
//   TuserInterface<Name>Page.cpp  one tab page each
//   TuserInterfaceDisplay.cpp     the display operations
//   TuserInterfaceNavigation.cpp  the edit boxes, the chart's paging and the selected range
//   TuserInterfaceCallbacks.cpp   what the library's callbacks do to the window
//   TuserInterfaceEvents.cpp      the controls' connections and the handlers they run
//   TuserInterfacePlacement.cpp   the window's size and place on its screen
//   WindowPlacement.h/.cpp        the rule for that place: a frame on a screen's free area
//   PageBuilding.h/.cpp           the helpers that make the controls, and each page in its scroll area
//   NumberTexts.h/.cpp            numbers read from the edits and written on the labels, independent of the locale
#pragma once

#include "program/chart/PagedBarChart.h"
#include "velmarra/exports.h"

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;

using FileInformation_ns::FileInformationTypes;

// A point number as the point edits show it: ten digits with leading zeros.
QString FormatPointNumber(std::uint32_t point);

class TuserInterface : public QWidget {
    Q_OBJECT

public:
    // The arguments are the program's command line, its own entry first; a file named after it
    // is opened at once, and a failure of that opening leaves the constructor as an exception.
    // The settings are written when the window goes and also when that opening fails.
    explicit TuserInterface(const QStringList& arguments, QWidget* parent = nullptr);
    ~TuserInterface() override;

    const QStringList& GetCommandLineArguments() const { return commandLineArguments; }

    // Control groups and display operations.
    void SetDataControlsEnabled(bool enabled);
    void EnableDataControls();
    void DisableDataControls();
    void SetInitialDisplayValues();
    void ClearLoadingLabel();
    void ClearPulsesChart();
    void ClearPulsesChartDisplay();
    void HideFileSummary();
    void ResetDisplayForNewFile();
    void ShowOpenedFile(bool isTAPFile);
    void FocusOpenFileButton();
    void ClearAnalysisChart();
    void ClearMeanWaveLabels();
    void ClearAnalysisDisplay();
    void ShowShortWaveNotFound();
    void ShowShortAndLongWavesNotFound();
    void ShowTwoWaveMeansNotFound();
    void ShowThreeWaveMeansNotFound();
    void ShowRemovingPhaseShift();
    void HideRemovingPhaseShift();
    void EnableTZXSimpleBlockButtons();
    void EnableTZXRangeButtons();
    void DisableTZXRangeButtons();
    void ShowTZXFileOpen();
    void ShowTZXFileClosed();
    // Shows an error of a user action and makes the window usable again.
    void ApplicationException(const QString& message);

    // What the library's callbacks do to the window.
    void StartSavingPointColours();
    void StartLoadingPointColours();
    void FinishWithUsingPointColours();
    void StepProgressBar();
    void StartDataLoading();
    void ShowLoadingData();
    TColor GetPointColour(std::uint32_t point) const;
    void SetColourToPoints(FileInformationTypes::PulsesRange range, TColor colour);
    void SetColourSequenceToPoints(std::uint32_t startPoint, const UserInterfaceFacade_ns::ColourAndLength* first,
                                   const UserInterfaceFacade_ns::ColourAndLength* last);
    void EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity);
    void SetNewFileInfo(const std::array<QString, 12>& lines, bool obsoleteInformation);
    void EnterValueInChart(std::int32_t pulseLength);

    // Reading the edit boxes, paging and the selected range.
    std::uint32_t GetFirstPoint() const;
    std::uint32_t GetLastPoint() const;
    std::uint32_t GetGoToPoint() const;
    FileInformationTypes::PulsesRange GetSelectedRange() const;
    std::uint32_t GetLowerSearchBound() const;
    std::uint32_t GetUpperSearchBound() const;
    double GetGoToTime() const;
    QString GetZeroTimeText() const;
    std::uint32_t GetFirstPointOfPage() const;
    void ShowPulsesPageOfPoint(std::uint32_t point);
    void SetTimeLabel(const QString& text);
    bool IsNotARange() const;
    void UpdateRangeValues(bool showNotARange);
    void ShowNotARange();
    void ResetPointEdits();
    void SetAnalysisTrackBarMaximum();
    void EnableAnalysisChartNavigation();
    void DisableAnalysisChartNavigation();

    // True when the control is enabled in itself, whatever the state of the window.
    bool IsControlEnabled(const QWidget* control) const;

    // The controls, named as their objectName.
    QLabel* loadingLabel;
    QPushButton* openCSWOrTAPFileButton;
    QLabel* Label2;
    QLineEdit* firstEdit;
    QLabel* Label3;
    QLineEdit* lastEdit;
    QPushButton* makeFirstLastPlus1Button;
    QLabel* Label5;
    QLabel* totalInRangeLabel;
    QLabel* Label16;
    QLabel* totalBytesLabel;
    QLabel* Label28;
    QLabel* secondsInRangeLabel;
    QLabel* Label29;
    QLabel* samplesInRangeLabel;
    QTabWidget* mainPageControl;

    QWidget* fileSummaryTabSheet;
    QPlainTextEdit* inputFileMemo;
    QLabel* timeSpanFormLabel;
    QLabel* timeSpanLabel;
    QLabel* pulsesFormLabel;
    QLabel* pulsesLabel;
    QLabel* polarityLabel;
    QLabel* fileFormatVersionFormLabel;
    QLabel* fileFormatVersionLabel;
    QLabel* encodingApplicationFormLabel;
    QLabel* encodingApplicationLabel;
    QLabel* compressionTypeFormLabel;
    QLabel* compressionTypeLabel;
    QLabel* creatorsSignatureFormLabel;
    QLabel* creatorsSignatureLabel;
    QLabel* samplingRateFormLabel;
    QLabel* samplingRateLabel;
    QLabel* totalSamplesFormLabel;
    QLabel* totalSamplesLabel;
    QLabel* obsoleteInformationLabel;
    QLabel* machineTypeFormLabel;
    QLabel* machineTypeLabel;
    QLabel* videoStandardFormLabel;
    QLabel* videoStandardLabel;

    QWidget* graphicalDisplayTabSheet;
    QPushButton* back10000;
    QPushButton* back1000;
    QPushButton* previousPage;
    QPushButton* nextPage;
    QPushButton* forward1000;
    QPushButton* forward10000;
    QPushButton* goToTimeButton;
    QLineEdit* timeMaskEdit;
    QPushButton* goToPointButton;
    QLineEdit* pointMaskEdit;
    PagedBarChart* pulsesChart;
    QLabel* timeLabel;

    QWidget* TabSheet5;
    QPushButton* carrierToneColourButton;
    QPushButton* syncColourButton;
    QPushButton* endMarkColourButton;
    QPushButton* gapColourButton;
    QPushButton* specialColourButton;
    QPushButton* sequenceOfPulsesColourButton;
    QPushButton* zX81ColourButton;
    QPushButton* commodoreColourButton;
    QGroupBox* GroupBox10;
    QPushButton* twoWaveData0To7CoupleButton;
    QPushButton* twoWaveData7To0CoupleButton;
    QGroupBox* GroupBox11;
    QPushButton* bBC300ColourButton;
    QPushButton* bBC1200ColourButton;
    QPushButton* atom300ColourButton;
    QPushButton* atom1200ColourButton;
    QPushButton* mSXColourButton;
    QPushButton* dragonColourButton;
    QPushButton* oricSlowButton;
    QGroupBox* GroupBox3;
    QPushButton* savePointColoursButton;
    QPushButton* loadPointColoursButton;
    QLabel* pointColourFileLabel;

    QWidget* findValuesTabSheet;
    QLabel* Label4;
    QPushButton* mean1WavesButton;
    QPushButton* mean2WavesButton;
    QPushButton* mean3WavesButton;
    QGroupBox* meanWaveFactsGroupBox;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox4;
    QLabel* meanFrequencyShortLabel;
    QLabel* meanLengthInSamplesShortLabel;
    QLabel* meanTStatesShortLabel;
    QLabel* totalShortWaveLabel;
    QLabel* meanFrequencyMediumLabel;
    QLabel* meanLengthInSamplesMediumLabel;
    QLabel* meanTStatesMediumLabel;
    QLabel* totalMediumWaveLabel;
    QLabel* meanFrequencyLongLabel;
    QLabel* meanLengthInSamplesLongLabel;
    QLabel* meanTStatesLongLabel;
    QLabel* totalLongWaveLabel;
    QGroupBox* baudRatesGroupBox;
    QLabel* baudRate300Label;
    QLabel* baudRate1200Label;
    PagedBarChart* analysisChart;
    QPushButton* analysisChartBack50Button;
    QPushButton* analysisChartForward50Button;
    QSlider* analysisChartTrackBar;

    QWidget* TabSheet6;
    QGroupBox* GroupBox8;
    QLineEdit* searchingGreaterThanMaskEdit;
    QLineEdit* searchingSmallerThanMaskEdit;
    QPushButton* findPulseButton;
    QPushButton* findGapButton;
    QPushButton* storeBookmarkButton;
    QPushButton* returnToBookmarkButton;

    QWidget* TabSheet8;
    QPushButton* tZXOpenBitBtn;
    QPushButton* tZXCloseFileBitBtn;
    QGroupBox* GroupBox7;
    QPushButton* tZXPureDataButton;
    QPushButton* tZXBlock11Button;
    QPushButton* tZXSequenceOfPulsesButton;
    QPushButton* tZXPureToneButton;
    QPushButton* tZXGapButton;
    QPushButton* tZXTextDescriptionButton;
    QLineEdit* tZXTextDescriptionEdit;
    QPushButton* tZXStopTheTapeButton;
    QPushButton* tZXStop48KButton;
    QPushButton* tZXAppendAHighSignalLevelButton;
    QPushButton* tZXAppendALowSignalLevelButton;

    QWidget* TabSheet4;
    QLabel* Label8;
    QLabel* Label13;
    QLabel* Label26;
    QLabel* Label17;
    QPushButton* openWAVFilesButton;
    QLineEdit* highFrequencyMaskEdit;
    QLineEdit* lowFrequencyMaskEdit;
    QLineEdit* signatureEdit;
    QCheckBox* removePhaseShiftCheckBox;
    QLabel* removingPhaseShiftLabel;
    QProgressBar* pSKProgressBar;

    QWidget* TabSheet7;
    QPushButton* smallMonitorButton;

    // The page shown by the bookmark buttons.
    int bookmarkPage;
    // The colour the special-colour dialog starts at: black, then the colour chosen last.
    TColor specialColorDialogColour = 0x000000;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The pulse chart's vertical maximum for a CSW file, which it starts with, and for a TAP file.
    static constexpr double cswVerticalMaximum = 100;
    static constexpr double tapVerticalMaximum = 1000;

    // Event handlers; each runs inside the guard. The buttons whose click only runs a command are
    // connected from a table of button and accessor instead.
    void timeMaskEditChange();
    void goToTimeButtonClick();
    void pulsesChartPageChange();
    void firstEditChange();
    void lastEditChange();
    void pointMaskEditChange();
    void makeFirstLastPlus1ButtonClick();
    void goToPointButtonClick();
    void nextPageClick();
    void previousPageClick();
    void forward1000Click();
    void back1000Click();
    void forward10000Click();
    void back10000Click();
    void pulsesChartClickSeries(std::uint32_t bar, Qt::MouseButton button);
    void storeBookmarkButtonClick();
    void returnToBookmarkButtonClick();
    void analysisChartTrackBarChange();
    void analysisChartForward50ButtonClick();
    void analysisChartBack50ButtonClick();
    void smallMonitorButtonClick();

    void BuildStrip();
    void BuildFileSummaryPage();
    void BuildGraphicalDisplayPage();
    void BuildColourCodePage();
    void BuildFindValuesPage();
    void BuildSearchPage();
    void BuildTZXPage();
    void BuildCSWPage();
    void BuildAboutPage();
    void ConnectEvents();
    void ReadSettings();
    void WriteSettings();
    // Sizes and places the window for its screen, the frame it has now included.
    void FitToScreen();
    void FitToScreenForNewFrame();

    // Connects a control's signal to a handler that runs inside the guard.
    template <typename Sender, typename Signal, typename... Arguments>
    void Connect(Sender* sender, Signal signal, void (TuserInterface::*handler)(Arguments...));
    // Runs an event handler; an error that leaves it is shown by ApplicationException.
    void RunShowingErrors(const std::function<void()>& handler);

    void CheckPointEdit(QLineEdit* edit, const char* message);
    void ShowInputFileText(const QString& text);
    void ShowFileInfoPair(QLabel* caption, QLabel* value, const QString& text);
    void ShowFileInfoValue(QLabel* value, const QString& text);
    void HideFileInfoPair(QLabel* caption, QLabel* value);
    void HideFileInfoValue(QLabel* value);
    void MoveAnalysisChartPage(int step);
    void MovePulsesChartPage(int step);

    QStringList commandLineArguments;
    // The frame's margins when the window was last fitted to its screen.
    QMargins fittedFrameMargins;
    // The control that had the focus when the window was disabled; it gets it back when the
    // window is enabled again, so that typing into an edit goes on after its change ran a command.
    QPointer<QWidget> focusBeforeDisabling;
    std::vector<QWidget*> dataControls;
    std::vector<QWidget*> tzxSimpleBlockControls;
    std::vector<QPushButton*> tzxRangeButtons;
};

// The one main window, set as soon as its construction starts.
extern TuserInterface* userInterface;
