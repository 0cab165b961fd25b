#include "program/window/TuserInterface.h"

#include "program/Exception.h"
#include "program/commands/CSWOrTAPFileOpenCommand.h"
#include "program/commands/Calculate1WaveMeansCommand.h"
#include "program/commands/Calculate2WaveMeansCommand.h"
#include "program/commands/Calculate3WaveMeansCommand.h"
#include "program/commands/ColourPulsesCommand.h"
#include "program/commands/ColourPulsesForAComputerCommand.h"
#include "program/commands/ColourPulsesSpecialColourCommand.h"
#include "program/commands/CommandToFunctionLinks.h"
#include "program/commands/FindGapCommand.h"
#include "program/commands/FindPulseCommand.h"
#include "program/commands/GoToTimeCommand.h"
#include "program/commands/InitialFileOpenCommand.h"
#include "program/commands/OpenWAVFilesCommand.h"
#include "program/commands/PulsesChartTimeUpdateCommand.h"
#include "program/commands/PulsesFileCommand.h"
#include "program/commands/RangeValuesSetCommand.h"
#include "program/commands/TZXFileCloseCommand.h"
#include "program/commands/TZXFileOpenCommand.h"
#include "program/commands/TZXFileWriteSimpleBlockCommand.h"
#include "program/commands/TZXFileWriteUsingRangeCommand.h"
#include "program/commands/TZXFileWriteUsingStringCommand.h"
#include "program/commands/TimeMaskEditChangeCommand.h"
#include "program/dialogs/UserInteraction.h"
#include "program/window/NumberTexts.h"
#include "program/window/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

TuserInterface* userInterface = nullptr;

namespace {

constexpr TColor newBarColour = 0x00FFFF;
constexpr TColor histogramBarColour = 0xFF0000;
constexpr double tapVerticalMaximum = 1000;
constexpr double cswVerticalMaximum = 100;
constexpr int pulseBarWidth = 9;
constexpr int histogramBarWidth = 6;
constexpr QSize clientSize(1095, 807);
// Below this a chart is not shrunk on a small screen; its page scrolls instead.
constexpr QSize chartMinimumSize(600, 300);

const char* const notFoundText = "Not found";
const char* const zeroTimeText = "0000.00000";
const char* const zeroPointText = "0000000000";
const char* const savingColoursText = "SAVING COLOURS";
const char* const loadingColoursText = "LOADING COLOURS";
const char* const loadingDataText = "LOADING DATA";
const char* const firstPointOutOfRangeMessage = "First point edit box value out of range";
const char* const lastPointOutOfRangeMessage = "Last point edit box value out of range";
const char* const goToPointOutOfRangeMessage = "Go to point edit box value out of range";
const char* const settingsOrganisation = "Vel Marra";
const char* const settingsApplication = "Vel Marra";
const char* const signatureValueName = "Signature";
const char* const removePhaseShiftValueName = "Remove Phase Shift";
const char* const lowerSearchBoundText = "006";
const char* const upperSearchBoundText = "012";
const char* const notARangeText = "Not a range";
const char* const openedFileTimeText = "00.00";
const QString noLoadingText(28, QLatin1Char(' '));

// Masks take '0' as their blank character, so an edit never shows blanks.
const char* const pointMask = "0000000000;0";
const char* const timeMask = "0000.00000;0";
const char* const searchBoundMask = "000;0";
const char* const frequencyMask = "0000;0";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, bool enabled = false)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(enabled);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption = {})
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, bool enabled = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setEnabled(enabled);
    return edit;
}

QLineEdit* MakeMaskedEdit(QWidget* parent, const char* name, const char* mask, bool enabled = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QString::fromLatin1(mask));
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setEnabled(enabled);
    return edit;
}

// A tab page whose content scrolls where the window is too small for it; gives the content.
QWidget* MakePage(QTabWidget* pages, QWidget*& page, const char* name, const QString& caption)
{
    page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(QMargins());
    auto* scroller = new QScrollArea(page);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* content = new QWidget;
    scroller->setWidget(content);
    // Drawn on the page as the page's own controls would be.
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    layout->addWidget(scroller);
    pages->addTab(page, caption);
    return content;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

void MakeStyled(QLabel* label, const QColor& colour, bool bold, int pointSizeIncrease = 0)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    font.setPointSize(font.pointSize() + pointSizeIncrease);
    label->setFont(font);
}

// The caption of a disabled button keeps the style's disabled colour.
void ColourCaption(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    button->setPalette(palette);
}

void ShrinkFont(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(std::max(1, font.pointSize() - points));
    widget->setFont(font);
}

} // namespace

QString FormatPointNumber(std::uint32_t point)
{
    return QStringLiteral("%1").arg(point, 10, 10, QLatin1Char('0'));
}

TuserInterface::TuserInterface(const QStringList& arguments, QWidget* parent)
    : QWidget(parent), bookmarkPage(1), commandLineArguments(arguments)
{
    userInterface = this;
    setObjectName(QStringLiteral("userInterface"));
    setWindowTitle(QStringLiteral("Vel Marra"));

    auto* layout = new QVBoxLayout(this);
    BuildStrip();
    BuildFileSummaryPage();
    BuildGraphicalDisplayPage();
    BuildColourCodePage();
    BuildFindValuesPage();
    BuildSearchPage();
    BuildTZXPage();
    BuildCSWPage();
    BuildAboutPage();
    layout->addWidget(mainPageControl, 1);
    mainPageControl->setCurrentIndex(0);
    FitToScreen();

    dataControls = {returnToBookmarkButton,
                    storeBookmarkButton,
                    loadPointColoursButton,
                    savePointColoursButton,
                    makeFirstLastPlus1Button,
                    mean1WavesButton,
                    mean2WavesButton,
                    mean3WavesButton,
                    firstEdit,
                    lastEdit,
                    nextPage,
                    forward1000,
                    forward10000,
                    previousPage,
                    back1000,
                    back10000,
                    goToTimeButton,
                    timeMaskEdit,
                    goToPointButton,
                    pointMaskEdit,
                    syncColourButton,
                    endMarkColourButton,
                    specialColourButton,
                    gapColourButton,
                    sequenceOfPulsesColourButton,
                    carrierToneColourButton,
                    twoWaveData7To0CoupleButton,
                    twoWaveData0To7CoupleButton,
                    zX81ColourButton,
                    commodoreColourButton,
                    dragonColourButton,
                    bBC300ColourButton,
                    bBC1200ColourButton,
                    atom300ColourButton,
                    atom1200ColourButton,
                    mSXColourButton,
                    findGapButton,
                    findPulseButton,
                    searchingGreaterThanMaskEdit,
                    searchingSmallerThanMaskEdit};
    tzxSimpleBlockControls = {tZXTextDescriptionButton,     tZXTextDescriptionEdit,          tZXStopTheTapeButton,
                              tZXStop48KButton,             tZXAppendAHighSignalLevelButton, tZXAppendALowSignalLevelButton};
    tzxRangeButtons = {tZXSequenceOfPulsesButton, tZXPureDataButton, tZXBlock11Button, tZXPureToneButton, tZXGapButton};

    ConnectEvents();
    // Qt takes the focus away from a control when its window is disabled.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == nullptr && old != nullptr && !isEnabled() && isAncestorOf(old)) {
            focusBeforeDisabling = old;
        }
    });
    ReadSettings();
    SetInitialDisplayValues();
    try {
        Commands_ns::commandToFunctionLinks.GetInitialFileOpenCommand().Execute();
    } catch (...) {
        // The destructor does not run for a window that was never built.
        WriteSettings();
        userInterface = nullptr;
        throw;
    }
}

TuserInterface::~TuserInterface()
{
    // The controls lose the focus while they are destroyed, after this object's members.
    disconnect(qApp, nullptr, this, nullptr);
    WriteSettings();
    if (userInterface == this) {
        userInterface = nullptr;
    }
}

void TuserInterface::FitToScreen()
{
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QWindow* handle = windowHandle();
    fittedFrameMargins = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize frameExtent(fittedFrameMargins.left() + fittedFrameMargins.right(),
                            fittedFrameMargins.top() + fittedFrameMargins.bottom());
    const QRect frame = PlaceWindowFrame(clientSize + frameExtent, shownOn->availableGeometry());
    setFixedSize(frame.size() - frameExtent);
    // A window's position is that of its frame.
    move(frame.topLeft());
}

// The frame is known only once the window is shown, on some systems a little later.
void TuserInterface::FitToScreenForNewFrame()
{
    const QWindow* handle = windowHandle();
    if (handle != nullptr && handle->frameMargins() != fittedFrameMargins) {
        FitToScreen();
    }
}

void TuserInterface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitToScreenForNewFrame();
}

void TuserInterface::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitToScreenForNewFrame();
}

void TuserInterface::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !isEnabled()) {
        return;
    }
    // Not to a control that the command has meanwhile hidden, say on another page.
    if (focusBeforeDisabling != nullptr && focusBeforeDisabling->isVisible() && focusWidget() == nullptr) {
        focusBeforeDisabling->setFocus();
    }
    focusBeforeDisabling.clear();
}

void TuserInterface::BuildStrip()
{
    auto* strip = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(strip);

    loadingLabel = MakeLabel(this, "loadingLabel");
    MakeStyled(loadingLabel, Qt::red, true, 6);
    openCSWOrTAPFileButton = MakeButton(this, "openCSWOrTAPFileButton", QStringLiteral("&Open file"));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("First point:"));
    firstEdit = MakeMaskedEdit(this, "firstEdit", pointMask);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Last point:"));
    lastEdit = MakeMaskedEdit(this, "lastEdit", pointMask);
    makeFirstLastPlus1Button = MakeButton(this, "makeFirstLastPlus1Button", QStringLiteral("&Make last+1"));
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Total pulses in range:"));
    totalInRangeLabel = MakeLabel(this, "totalInRangeLabel");
    Label16 = MakeLabel(this, "Label16", QStringLiteral("Total Spectrum bytes in range:"));
    totalBytesLabel = MakeLabel(this, "totalBytesLabel");
    Label28 = MakeLabel(this, "Label28", QStringLiteral("Time span in seconds:"));
    secondsInRangeLabel = MakeLabel(this, "secondsInRangeLabel");
    Label29 = MakeLabel(this, "Label29", QStringLiteral("Time span in samples:"));
    samplesInRangeLabel = MakeLabel(this, "samplesInRangeLabel");

    strip->addWidget(openCSWOrTAPFileButton, 0, 0);
    strip->addWidget(loadingLabel, 0, 1, 1, 3);
    strip->addWidget(Label2, 1, 0);
    strip->addWidget(firstEdit, 1, 1);
    strip->addWidget(Label3, 2, 0);
    strip->addWidget(lastEdit, 2, 1);
    strip->addWidget(makeFirstLastPlus1Button, 3, 1);
    strip->addWidget(Label5, 1, 2);
    strip->addWidget(totalInRangeLabel, 1, 3);
    strip->addWidget(Label16, 2, 2);
    strip->addWidget(totalBytesLabel, 2, 3);
    strip->addWidget(Label28, 1, 4);
    strip->addWidget(secondsInRangeLabel, 1, 5);
    strip->addWidget(Label29, 2, 4);
    strip->addWidget(samplesInRangeLabel, 2, 5);
    strip->setColumnStretch(3, 1);
    strip->setColumnStretch(5, 1);

    mainPageControl = new QTabWidget(this);
    mainPageControl->setObjectName(QStringLiteral("mainPageControl"));
    mainPageControl->setFocusPolicy(Qt::NoFocus);
}

void TuserInterface::BuildFileSummaryPage()
{
    auto* page =
        MakePage(mainPageControl, fileSummaryTabSheet, "fileSummaryTabSheet", QStringLiteral("File summary"));
    auto* layout = new QGridLayout(page);

    inputFileMemo = new QPlainTextEdit(page);
    inputFileMemo->setObjectName(QStringLiteral("inputFileMemo"));
    inputFileMemo->setReadOnly(true);
    inputFileMemo->setFocusPolicy(Qt::NoFocus);
    QFont memoFont = inputFileMemo->font();
    memoFont.setBold(true);
    inputFileMemo->setFont(memoFont);
    inputFileMemo->hide();
    layout->addWidget(inputFileMemo, 0, 0, 1, 2);

    int row = 1;
    const auto addPair = [&](QLabel*& caption, const char* captionName, const char* text, QLabel*& value,
                             const char* valueName) {
        caption = MakeLabel(page, captionName, QString::fromUtf8(text));
        value = MakeLabel(page, valueName);
        caption->hide();
        value->hide();
        layout->addWidget(caption, row, 0);
        layout->addWidget(value, row, 1);
        ++row;
    };
    addPair(timeSpanFormLabel, "timeSpanFormLabel", "Time span:", timeSpanLabel, "timeSpanLabel");
    addPair(pulsesFormLabel, "pulsesFormLabel", "Pulses:", pulsesLabel, "pulsesLabel");
    polarityLabel = MakeLabel(page, "polarityLabel");
    polarityLabel->hide();
    layout->addWidget(polarityLabel, row++, 0, 1, 2);
    addPair(fileFormatVersionFormLabel, "fileFormatVersionFormLabel", "Format version:", fileFormatVersionLabel,
            "fileFormatVersionLabel");
    addPair(encodingApplicationFormLabel, "encodingApplicationFormLabel", "Encoding application:",
            encodingApplicationLabel, "encodingApplicationLabel");
    addPair(compressionTypeFormLabel, "compressionTypeFormLabel", "Compression type:", compressionTypeLabel,
            "compressionTypeLabel");
    addPair(creatorsSignatureFormLabel, "creatorsSignatureFormLabel", "Creators signature:", creatorsSignatureLabel,
            "creatorsSignatureLabel");
    creatorsSignatureLabel->setWordWrap(true);
    ShrinkFont(creatorsSignatureLabel, 1);
    addPair(samplingRateFormLabel, "samplingRateFormLabel", "Sampling rate:", samplingRateLabel, "samplingRateLabel");
    addPair(totalSamplesFormLabel, "totalSamplesFormLabel", "Samples:", totalSamplesLabel, "totalSamplesLabel");
    obsoleteInformationLabel =
        MakeLabel(page, "obsoleteInformationLabel",
                  QStringLiteral("Phase shift information made by withdrawn release 20 of Vel Marra detected!"));
    MakeStyled(obsoleteInformationLabel, Qt::red, true);
    obsoleteInformationLabel->hide();
    layout->addWidget(obsoleteInformationLabel, row++, 0, 1, 2);
    addPair(machineTypeFormLabel, "machineTypeFormLabel", "Machine type:", machineTypeLabel, "machineTypeLabel");
    addPair(videoStandardFormLabel, "videoStandardFormLabel", "Video standard:", videoStandardLabel,
            "videoStandardLabel");
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);
}

void TuserInterface::BuildGraphicalDisplayPage()
{
    auto* page = MakePage(mainPageControl, graphicalDisplayTabSheet, "graphicalDisplayTabSheet",
                          QStringLiteral("Graphical display"));
    auto* layout = new QVBoxLayout(page);

    auto* buttons = new QHBoxLayout;
    back10000 = MakeButton(page, "back10000", QStringLiteral("Ba&ck 10000"));
    back1000 = MakeButton(page, "back1000", QStringLiteral("B&ack 1000"));
    previousPage = MakeButton(page, "previousPage", QStringLiteral("&Previous page"));
    nextPage = MakeButton(page, "nextPage", QStringLiteral("&Next page"));
    forward1000 = MakeButton(page, "forward1000", QStringLiteral("Fo&rward 1000"));
    forward10000 = MakeButton(page, "forward10000", QStringLiteral("For&ward 10000"));
    for (auto* button : {back10000, back1000, previousPage, nextPage, forward1000, forward10000}) {
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    auto* jumps = new QHBoxLayout;
    goToTimeButton = MakeButton(page, "goToTimeButton", QStringLiteral("&Go to &seconds:"));
    timeMaskEdit = MakeMaskedEdit(page, "timeMaskEdit", timeMask);
    timeMaskEdit->setText(QStringLiteral("    .     "));
    goToPointButton = MakeButton(page, "goToPointButton", QStringLiteral("Go to &point:"));
    pointMaskEdit = MakeMaskedEdit(page, "pointMaskEdit", pointMask);
    jumps->addWidget(goToTimeButton);
    jumps->addWidget(timeMaskEdit);
    jumps->addSpacing(40);
    jumps->addWidget(goToPointButton);
    jumps->addWidget(pointMaskEdit);
    jumps->addStretch(1);
    layout->addLayout(jumps);

    pulsesChart = new PagedBarChart(page);
    pulsesChart->setObjectName(QStringLiteral("pulsesChart"));
    pulsesChart->SetTitle(QStringLiteral("PULSE LENGTHS IN SAMPLES"));
    pulsesChart->SetTopAxisTitle(QStringLiteral("PULSES"));
    pulsesChart->SetFixedVerticalMaximum(cswVerticalMaximum);
    pulsesChart->setMinimumSize(chartMinimumSize);
    pulsesChart->hide();
    layout->addWidget(pulsesChart, 1);

    timeLabel = MakeLabel(pulsesChart, "timeLabel");
    QFont timeFont = timeLabel->font();
    timeFont.setBold(true);
    timeFont.setItalic(true);
    timeLabel->setFont(timeFont);
    timeLabel->setGeometry(60, 4, 300, 2 * timeLabel->fontMetrics().height());
}

void TuserInterface::BuildColourCodePage()
{
    auto* page = MakePage(mainPageControl, TabSheet5, "TabSheet5", QStringLiteral("Colour code pulses"));
    auto* layout = new QGridLayout(page);

    carrierToneColourButton =
        MakeButton(page, "carrierToneColourButton", QStringLiteral("Colour pulses in range as carrier tone"));
    syncColourButton =
        MakeButton(page, "syncColourButton", QStringLiteral("Colour pulses in range as a data start mark"));
    endMarkColourButton =
        MakeButton(page, "endMarkColourButton", QStringLiteral("Colour pulses in range as a data end mark"));
    gapColourButton = MakeButton(page, "gapColourButton", QStringLiteral("Colour pulses in range as gap"));
    specialColourButton =
        MakeButton(page, "specialColourButton", QStringLiteral("Colour pulses in range with special colour"));
    sequenceOfPulsesColourButton = MakeButton(page, "sequenceOfPulsesColourButton",
                                              QStringLiteral("Colour pulses in range as a sequence of pulses"));
    zX81ColourButton =
        MakeButton(page, "zX81ColourButton", QStringLiteral("Colour pulses in range as ZX81 bits and bytes"));
    commodoreColourButton = MakeButton(
        page, "commodoreColourButton",
        QStringLiteral("Colour pulses in range as Commodore bits and bytes.  (VIC-20 / 64 / Plus 4 standard files)"));
    int row = 0;
    for (auto* button : {carrierToneColourButton, syncColourButton, endMarkColourButton, gapColourButton,
                         specialColourButton, sequenceOfPulsesColourButton, zX81ColourButton, commodoreColourButton}) {
        layout->addWidget(button, row++, 0);
    }

    GroupBox10 = MakeGroup(page, "GroupBox10", QStringLiteral("Colour 2 Wave Length Data"));
    auto* twoWave = new QVBoxLayout(GroupBox10);
    twoWaveData0To7CoupleButton =
        MakeButton(GroupBox10, "twoWaveData0To7CoupleButton",
                   QStringLiteral("Colour pulses in range with the order bit 0 to bit 7.  (Enterprise / Jupiter Ace)"));
    twoWaveData7To0CoupleButton = MakeButton(
        GroupBox10, "twoWaveData7To0CoupleButton",
        QString::fromUtf8("Colour pulses in range with the order bit 7 to bit 0.  (Spectrum / Amstrad / Sam Coupé)"));
    twoWave->addWidget(twoWaveData0To7CoupleButton);
    twoWave->addWidget(twoWaveData7To0CoupleButton);
    layout->addWidget(GroupBox10, row++, 0);

    GroupBox11 = MakeGroup(page, "GroupBox11", QStringLiteral("Colour Kansas City Standard Data Bits And Bytes"));
    auto* kcs = new QVBoxLayout(GroupBox11);
    bBC300ColourButton =
        MakeButton(GroupBox11, "bBC300ColourButton", QStringLiteral("Colour pulses in range as KCS.  (BBC 300 baud)"));
    bBC1200ColourButton = MakeButton(GroupBox11, "bBC1200ColourButton",
                                     QStringLiteral("Colour pulses in range as 1200 baud, 8N1 format.  (BBC / Electron)"));
    atom300ColourButton =
        MakeButton(GroupBox11, "atom300ColourButton", QStringLiteral("Colour pulses in range as Atom 300 baud"));
    atom1200ColourButton =
        MakeButton(GroupBox11, "atom1200ColourButton", QStringLiteral("Colour pulses in range as Atom 1200 baud"));
    mSXColourButton = MakeButton(GroupBox11, "mSXColourButton",
                                 QStringLiteral("Colour pulses in range as 1200 baud, 8N2 format.  (MSX)"));
    dragonColourButton =
        MakeButton(GroupBox11, "dragonColourButton", QStringLiteral("Colour pulses in range as Dragon"));
    oricSlowButton =
        MakeButton(GroupBox11, "oricSlowButton", QStringLiteral("Colour pulses in range as Oric slow format"));
    for (auto* button : {bBC300ColourButton, bBC1200ColourButton, atom300ColourButton, atom1200ColourButton,
                         mSXColourButton, dragonColourButton, oricSlowButton}) {
        kcs->addWidget(button);
    }
    layout->addWidget(GroupBox11, 0, 1, 8, 1);

    GroupBox3 = MakeGroup(page, "GroupBox3", QStringLiteral("Write / Read Point Colours"));
    auto* colours = new QHBoxLayout(GroupBox3);
    savePointColoursButton = MakeButton(GroupBox3, "savePointColoursButton", QStringLiteral("Point colours &to file"));
    loadPointColoursButton =
        MakeButton(GroupBox3, "loadPointColoursButton", QStringLiteral("Point colours &from file"));
    pointColourFileLabel = MakeLabel(GroupBox3, "pointColourFileLabel");
    MakeStyled(pointColourFileLabel, Qt::red, true);
    pointColourFileLabel->hide();
    colours->addWidget(savePointColoursButton);
    colours->addWidget(loadPointColoursButton);
    colours->addWidget(pointColourFileLabel);
    layout->addWidget(GroupBox3, 8, 1, 2, 1);
    layout->setRowStretch(row + 1, 1);
}

void TuserInterface::BuildFindValuesPage()
{
    auto* page =
        MakePage(mainPageControl, findValuesTabSheet, "findValuesTabSheet", QStringLiteral("Find wave values"));
    auto* layout = new QGridLayout(page);

    auto* waves = new QHBoxLayout;
    Label4 = MakeLabel(page, "Label4", QStringLiteral("Number of waves:"));
    mean1WavesButton = MakeButton(page, "mean1WavesButton", QStringLiteral("1"));
    mean2WavesButton = MakeButton(page, "mean2WavesButton", QStringLiteral("2"));
    mean3WavesButton = MakeButton(page, "mean3WavesButton", QStringLiteral("3"));
    waves->addWidget(Label4);
    for (auto* button : {mean1WavesButton, mean2WavesButton, mean3WavesButton}) {
        QFont font = button->font();
        font.setPointSize(font.pointSize() + 6);
        button->setFont(font);
        waves->addWidget(button);
    }
    waves->addStretch(1);
    layout->addLayout(waves, 0, 0, 1, 2);

    meanWaveFactsGroupBox = MakeGroup(page, "meanWaveFactsGroupBox", QStringLiteral("Mean Wave Statistics"));
    auto* facts = new QHBoxLayout(meanWaveFactsGroupBox);
    const auto makeWaveGroup = [&](QGroupBox*& group, const char* groupName, const char* caption, QLabel*& frequency,
                                   const char* frequencyName, QLabel*& samples, const char* samplesName,
                                   QLabel*& tStates, const char* tStatesName, QLabel*& total, const char* totalName) {
        group = MakeGroup(meanWaveFactsGroupBox, groupName, QString::fromLatin1(caption));
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Frequency in Hz:"), group), 0, 0);
        grid->addWidget(frequency = MakeLabel(group, frequencyName), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Samples:"), group), 1, 0);
        grid->addWidget(samples = MakeLabel(group, samplesName), 1, 1);
        // The first line of the caption beside the value; it takes the row, leaving the values room.
        grid->addWidget(new QLabel(QStringLiteral("T States at 3.5MHz rounded"), group), 2, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("(Spectrum 48K):"), group), 3, 0);
        grid->addWidget(tStates = MakeLabel(group, tStatesName), 3, 1);
        grid->addWidget(new QLabel(QStringLiteral("Quantity:"), group), 4, 0);
        grid->addWidget(total = MakeLabel(group, totalName), 4, 1);
        grid->setColumnStretch(1, 1);
        facts->addWidget(group);
    };
    makeWaveGroup(GroupBox1, "GroupBox1", "Short wave", meanFrequencyShortLabel, "meanFrequencyShortLabel",
                  meanLengthInSamplesShortLabel, "meanLengthInSamplesShortLabel", meanTStatesShortLabel,
                  "meanTStatesShortLabel", totalShortWaveLabel, "totalShortWaveLabel");
    makeWaveGroup(GroupBox2, "GroupBox2", "Medium wave", meanFrequencyMediumLabel, "meanFrequencyMediumLabel",
                  meanLengthInSamplesMediumLabel, "meanLengthInSamplesMediumLabel", meanTStatesMediumLabel,
                  "meanTStatesMediumLabel", totalMediumWaveLabel, "totalMediumWaveLabel");
    makeWaveGroup(GroupBox4, "GroupBox4", "Long wave", meanFrequencyLongLabel, "meanFrequencyLongLabel",
                  meanLengthInSamplesLongLabel, "meanLengthInSamplesLongLabel", meanTStatesLongLabel,
                  "meanTStatesLongLabel", totalLongWaveLabel, "totalLongWaveLabel");
    baudRatesGroupBox = MakeGroup(meanWaveFactsGroupBox, "baudRatesGroupBox", QStringLiteral("Baud rates"));
    auto* baud = new QGridLayout(baudRatesGroupBox);
    baud->addWidget(new QLabel(QStringLiteral("KCS:"), baudRatesGroupBox), 0, 0);
    baud->addWidget(baudRate300Label = MakeLabel(baudRatesGroupBox, "baudRate300Label"), 0, 1);
    baud->addWidget(new QLabel(QStringLiteral("Acorn/MSX:"), baudRatesGroupBox), 1, 0);
    baud->addWidget(baudRate1200Label = MakeLabel(baudRatesGroupBox, "baudRate1200Label"), 1, 1);
    facts->addWidget(baudRatesGroupBox);
    layout->addWidget(meanWaveFactsGroupBox, 1, 0, 1, 2);

    analysisChart = new PagedBarChart(page);
    analysisChart->setObjectName(QStringLiteral("analysisChart"));
    analysisChart->SetTitle(QStringLiteral("COUNTS OF WAVE LENGTHS IN SAMPLES"));
    analysisChart->SetAutomaticVerticalMaximum();
    analysisChart->SetLeastLabelStep(2);
    analysisChart->SetLeastValueLabelStep(10);
    analysisChart->SetArrowBars(true);
    analysisChart->setMinimumSize(chartMinimumSize);
    analysisChart->hide();
    layout->addWidget(analysisChart, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);

    auto* paging = new QHBoxLayout;
    analysisChartBack50Button = MakeButton(page, "analysisChartBack50Button", QStringLiteral("&Back 50"));
    analysisChartForward50Button = MakeButton(page, "analysisChartForward50Button", QStringLiteral("&Forward 50"));
    analysisChartTrackBar = new QSlider(Qt::Horizontal, page);
    analysisChartTrackBar->setObjectName(QStringLiteral("analysisChartTrackBar"));
    analysisChartTrackBar->setRange(0, 0);
    analysisChartTrackBar->setPageStep(1);
    analysisChartTrackBar->setEnabled(false);
    paging->addWidget(analysisChartBack50Button);
    paging->addWidget(analysisChartTrackBar, 1);
    paging->addWidget(analysisChartForward50Button);
    layout->addLayout(paging, 3, 0, 1, 2);
}

void TuserInterface::BuildSearchPage()
{
    auto* page = MakePage(mainPageControl, TabSheet6, "TabSheet6", QStringLiteral("Search"));
    auto* layout = new QVBoxLayout(page);

    GroupBox8 = MakeGroup(page, "GroupBox8", QStringLiteral("Find A Pulse With A Length Outwith This Range"));
    auto* bounds = new QGridLayout(GroupBox8);
    searchingGreaterThanMaskEdit = MakeMaskedEdit(GroupBox8, "searchingGreaterThanMaskEdit", searchBoundMask);
    searchingSmallerThanMaskEdit = MakeMaskedEdit(GroupBox8, "searchingSmallerThanMaskEdit", searchBoundMask);
    findPulseButton = MakeButton(GroupBox8, "findPulseButton", QStringLiteral("Find starting from the next page"));
    bounds->addWidget(new QLabel(QStringLiteral("Upper bound:"), GroupBox8), 0, 0);
    bounds->addWidget(searchingGreaterThanMaskEdit, 0, 1);
    bounds->addWidget(new QLabel(QStringLiteral("Lower bound:"), GroupBox8), 1, 0);
    bounds->addWidget(searchingSmallerThanMaskEdit, 1, 1);
    bounds->addWidget(findPulseButton, 2, 0, 1, 2);
    layout->addWidget(GroupBox8);

    findGapButton =
        MakeButton(page, "findGapButton", QStringLiteral("Find next gap using the gap colour starting from the next page"));
    storeBookmarkButton = MakeButton(page, "storeBookmarkButton", QStringLiteral("Put bookmark on the current page"));
    returnToBookmarkButton = MakeButton(page, "returnToBookmarkButton", QStringLiteral("Go to bookmarked page"));
    layout->addWidget(findGapButton);
    layout->addWidget(storeBookmarkButton);
    layout->addWidget(returnToBookmarkButton);
    layout->addStretch(1);
}

void TuserInterface::BuildTZXPage()
{
    auto* page = MakePage(mainPageControl, TabSheet8, "TabSheet8", QStringLiteral("Create TZX file"));
    auto* layout = new QVBoxLayout(page);

    tZXOpenBitBtn =
        MakeButton(page, "tZXOpenBitBtn", QStringLiteral("Create new TZX file or open existing TZX file"), true);
    ColourCaption(tZXOpenBitBtn, Qt::darkGreen);
    tZXCloseFileBitBtn = MakeButton(page, "tZXCloseFileBitBtn", QStringLiteral("Close TZX file"));
    ColourCaption(tZXCloseFileBitBtn, Qt::red);
    layout->addWidget(tZXOpenBitBtn);
    layout->addWidget(tZXCloseFileBitBtn);

    GroupBox7 = MakeGroup(page, "GroupBox7",
                          QStringLiteral("Pulse colour coding must be done before using these buttons.  The data may "
                                         "finish with an incomplete byte and there may be a trailing gap."));
    auto* ranges = new QVBoxLayout(GroupBox7);
    tZXPureDataButton =
        MakeButton(GroupBox7, "tZXPureDataButton", QStringLiteral("Append selected pure data and optional trailing gap"));
    tZXBlock11Button = MakeButton(
        GroupBox7, "tZXBlock11Button",
        QStringLiteral("Append selected file (carrier tone - data start mark wave - data - optional trailing gap)"));
    tZXSequenceOfPulsesButton =
        MakeButton(GroupBox7, "tZXSequenceOfPulsesButton", QStringLiteral("Append selected sequence of pulses"));
    tZXPureToneButton = MakeButton(GroupBox7, "tZXPureToneButton", QStringLiteral("Append selected carrier tone"));
    tZXGapButton = MakeButton(GroupBox7, "tZXGapButton", QStringLiteral("Append selected gap"));
    for (auto* button : {tZXPureDataButton, tZXBlock11Button, tZXSequenceOfPulsesButton, tZXPureToneButton, tZXGapButton}) {
        ranges->addWidget(button);
    }
    layout->addWidget(GroupBox7);

    auto* text = new QHBoxLayout;
    tZXTextDescriptionButton =
        MakeButton(page, "tZXTextDescriptionButton", QStringLiteral("Append this text description:"));
    tZXTextDescriptionEdit = MakeEdit(page, "tZXTextDescriptionEdit", 255);
    text->addWidget(tZXTextDescriptionButton);
    text->addWidget(tZXTextDescriptionEdit, 1);
    layout->addLayout(text);

    tZXStopTheTapeButton =
        MakeButton(page, "tZXStopTheTapeButton", QStringLiteral("Append a \"Stop the tape\" command"));
    tZXStop48KButton =
        MakeButton(page, "tZXStop48KButton", QStringLiteral("Append a \"Stop the tape if in 48K mode\" command"));
    tZXAppendAHighSignalLevelButton =
        MakeButton(page, "tZXAppendAHighSignalLevelButton", QStringLiteral("Append a high signal level"));
    tZXAppendALowSignalLevelButton =
        MakeButton(page, "tZXAppendALowSignalLevelButton", QStringLiteral("Append a low signal level"));
    for (auto* button :
         {tZXStopTheTapeButton, tZXStop48KButton, tZXAppendAHighSignalLevelButton, tZXAppendALowSignalLevelButton}) {
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

void TuserInterface::BuildCSWPage()
{
    auto* page = MakePage(mainPageControl, TabSheet4, "TabSheet4", QStringLiteral("Create CSW file"));
    auto* layout = new QGridLayout(page);

    Label8 = MakeLabel(page, "Label8",
                       QStringLiteral("WAV files should have been lowpass filtered as described in the how to record "
                                      "document if removing phase shift."));
    Label13 = MakeLabel(page, "Label13",
                        QStringLiteral("Will use range frequency filter and creators signature.  Will also use phase "
                                       "shift keying if specified."));
    Label26 = MakeLabel(page, "Label26",
                        QStringLiteral("For Spectrum tapes a low frequency filter of 600 and a high frequency filter of "
                                       "4000 is suitable.  For Acorn tapes a low frequency filter of 1000 and a high "
                                       "frequency filter of 3600 is suitable."));
    Label17 = MakeLabel(page, "Label17",
                        QStringLiteral("Phase shift keying is required if you recorded with an amplifier that applies a "
                                       "phase shift to waves.  It may be that all of these amplifiers apply a +90 "
                                       "degree shift so the size of the shift removed is set to -90.  "));
    int row = 0;
    for (auto* note : {Label8, Label13, Label26, Label17}) {
        note->setWordWrap(true);
        layout->addWidget(note, row++, 0, 1, 3);
    }

    openWAVFilesButton = MakeButton(page, "openWAVFilesButton", QStringLiteral("&Select and convert WAV files"), true);
    highFrequencyMaskEdit = MakeMaskedEdit(page, "highFrequencyMaskEdit", frequencyMask, true);
    highFrequencyMaskEdit->setText(QStringLiteral("36"));
    lowFrequencyMaskEdit = MakeMaskedEdit(page, "lowFrequencyMaskEdit", frequencyMask, true);
    lowFrequencyMaskEdit->setText(QStringLiteral("1"));
    signatureEdit = MakeEdit(page, "signatureEdit", 150, true);
    removePhaseShiftCheckBox = new QCheckBox(QStringLiteral("Remove Phase Shift"), page);
    removePhaseShiftCheckBox->setObjectName(QStringLiteral("removePhaseShiftCheckBox"));
    removingPhaseShiftLabel = MakeLabel(page, "removingPhaseShiftLabel", QStringLiteral("REMOVING PHASE SHIFT"));
    MakeStyled(removingPhaseShiftLabel, Qt::red, true);
    removingPhaseShiftLabel->hide();
    pSKProgressBar = new QProgressBar(page);
    pSKProgressBar->setObjectName(QStringLiteral("pSKProgressBar"));
    pSKProgressBar->setRange(0, 100);
    pSKProgressBar->setValue(0);
    pSKProgressBar->setTextVisible(false);
    pSKProgressBar->hide();

    layout->addWidget(openWAVFilesButton, row++, 0);
    layout->addWidget(new QLabel(QStringLiteral("High frequency filter:"), page), row, 0);
    layout->addWidget(highFrequencyMaskEdit, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Low frequency filter:"), page), row, 0);
    layout->addWidget(lowFrequencyMaskEdit, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Creators signature for files:"), page), row, 0);
    layout->addWidget(signatureEdit, row++, 1, 1, 2);
    layout->addWidget(removePhaseShiftCheckBox, row++, 0);
    layout->addWidget(removingPhaseShiftLabel, row++, 0);
    layout->addWidget(pSKProgressBar, row++, 0, 1, 3);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(2, 1);
}

void TuserInterface::BuildAboutPage()
{
    auto* page = MakePage(mainPageControl, TabSheet7, "TabSheet7", QStringLiteral("About"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Vel Marra release 39."), page));
    smallMonitorButton = MakeButton(page, "smallMonitorButton", QStringLiteral("Small Monitor Adjustments"), true);
    smallMonitorButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(smallMonitorButton);
    layout->addStretch(1);
}

template <typename Sender, typename Signal, typename... Arguments>
void TuserInterface::Connect(Sender* sender, Signal signal, void (TuserInterface::*handler)(Arguments...))
{
    connect(sender, signal, this,
            [this, handler](Arguments... arguments) { RunGuarded([&] { (this->*handler)(arguments...); }); });
}

void TuserInterface::ConnectEvents()
{
    const auto click = [this](QPushButton* button, void (TuserInterface::*handler)()) {
        Connect(button, &QPushButton::clicked, handler);
    };
    click(openCSWOrTAPFileButton, &TuserInterface::openCSWOrTAPFileButtonClick);
    click(openWAVFilesButton, &TuserInterface::openWAVFilesButtonClick);
    click(findPulseButton, &TuserInterface::findPulseButtonClick);
    click(findGapButton, &TuserInterface::findGapButtonClick);
    click(mean1WavesButton, &TuserInterface::mean1WavesButtonClick);
    click(mean2WavesButton, &TuserInterface::mean2WavesButtonClick);
    click(mean3WavesButton, &TuserInterface::mean3WavesButtonClick);
    click(sequenceOfPulsesColourButton, &TuserInterface::sequenceOfPulsesColourButtonClick);
    click(twoWaveData7To0CoupleButton, &TuserInterface::twoWaveData7To0CoupleButtonClick);
    click(twoWaveData0To7CoupleButton, &TuserInterface::twoWaveData0To7CoupleButtonClick);
    click(zX81ColourButton, &TuserInterface::zX81ColourButtonClick);
    click(commodoreColourButton, &TuserInterface::commodoreColourButtonClick);
    click(dragonColourButton, &TuserInterface::dragonColourButtonClick);
    click(carrierToneColourButton, &TuserInterface::carrierToneColourButtonClick);
    click(gapColourButton, &TuserInterface::gapColourButtonClick);
    click(syncColourButton, &TuserInterface::syncColourButtonClick);
    click(endMarkColourButton, &TuserInterface::endMarkColourButtonClick);
    click(specialColourButton, &TuserInterface::specialColourButtonClick);
    click(atom300ColourButton, &TuserInterface::atom300ColourButtonClick);
    click(atom1200ColourButton, &TuserInterface::atom1200ColourButtonClick);
    click(oricSlowButton, &TuserInterface::atom1200ColourButtonClick);
    click(bBC1200ColourButton, &TuserInterface::bBC1200ColourButtonClick);
    click(bBC300ColourButton, &TuserInterface::bBC300ColourButtonClick);
    click(mSXColourButton, &TuserInterface::mSXColourButtonClick);
    click(savePointColoursButton, &TuserInterface::savePointColoursButtonClick);
    click(loadPointColoursButton, &TuserInterface::loadPointColoursButtonClick);
    click(tZXOpenBitBtn, &TuserInterface::tZXOpenBitBtnClick);
    click(tZXCloseFileBitBtn, &TuserInterface::tZXCloseFileBitBtnClick);
    click(tZXStopTheTapeButton, &TuserInterface::tZXStopTheTapeButtonClick);
    click(tZXStop48KButton, &TuserInterface::tZXStop48KButtonClick);
    click(tZXAppendAHighSignalLevelButton, &TuserInterface::tZXAppendAHighSignalLevelButtonClick);
    click(tZXAppendALowSignalLevelButton, &TuserInterface::tZXAppendALowSignalLevelButtonClick);
    click(tZXGapButton, &TuserInterface::tZXGapButtonClick);
    click(tZXPureDataButton, &TuserInterface::tZXPureDataButtonClick);
    click(tZXBlock11Button, &TuserInterface::tZXBlock11ButtonClick);
    click(tZXSequenceOfPulsesButton, &TuserInterface::tZXSequenceOfPulsesButtonClick);
    click(tZXPureToneButton, &TuserInterface::tZXPureToneButtonClick);
    click(tZXTextDescriptionButton, &TuserInterface::tZXTextDescriptionButtonClick);
    click(goToTimeButton, &TuserInterface::goToTimeButtonClick);

    click(makeFirstLastPlus1Button, &TuserInterface::makeFirstLastPlus1ButtonClick);
    click(goToPointButton, &TuserInterface::goToPointButtonClick);
    click(nextPage, &TuserInterface::nextPageClick);
    click(previousPage, &TuserInterface::previousPageClick);
    click(forward1000, &TuserInterface::forward1000Click);
    click(back1000, &TuserInterface::back1000Click);
    click(forward10000, &TuserInterface::forward10000Click);
    click(back10000, &TuserInterface::back10000Click);
    click(storeBookmarkButton, &TuserInterface::storeBookmarkButtonClick);
    click(returnToBookmarkButton, &TuserInterface::returnToBookmarkButtonClick);
    click(analysisChartForward50Button, &TuserInterface::analysisChartForward50ButtonClick);
    click(analysisChartBack50Button, &TuserInterface::analysisChartBack50ButtonClick);
    click(smallMonitorButton, &TuserInterface::smallMonitorButtonClick);

    Connect(firstEdit, &QLineEdit::textChanged, &TuserInterface::firstEditChange);
    Connect(lastEdit, &QLineEdit::textChanged, &TuserInterface::lastEditChange);
    Connect(pointMaskEdit, &QLineEdit::textChanged, &TuserInterface::pointMaskEditChange);
    Connect(timeMaskEdit, &QLineEdit::textChanged, &TuserInterface::timeMaskEditChange);
    Connect(pulsesChart, &PagedBarChart::pageChanged, &TuserInterface::pulsesChartPageChange);
    Connect(pulsesChart, &PagedBarChart::barClicked, &TuserInterface::pulsesChartClickSeries);
    Connect(analysisChartTrackBar, &QSlider::valueChanged, &TuserInterface::analysisChartTrackBarChange);
}

void TuserInterface::RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ApplicationException(QString::fromUtf8(error.what()));
    } catch (...) {
        ApplicationException(QString::fromLatin1(unknownErrorMessage));
    }
}

void TuserInterface::ReadSettings()
{
    QSettings settings(QString::fromLatin1(settingsOrganisation), QString::fromLatin1(settingsApplication));
    // A value of another type keeps the control as it is.
    const QVariant signature = settings.value(QString::fromLatin1(signatureValueName));
    if (signature.typeId() == QMetaType::QString) {
        signatureEdit->setText(signature.toString());
    }
    const QVariant removePhaseShift = settings.value(QString::fromLatin1(removePhaseShiftValueName));
    bool isInteger = false;
    const int flag = removePhaseShift.toInt(&isInteger);
    if (isInteger) {
        removePhaseShiftCheckBox->setChecked(flag != 0);
    }
}

void TuserInterface::WriteSettings()
{
    QSettings settings(QString::fromLatin1(settingsOrganisation), QString::fromLatin1(settingsApplication));
    settings.setValue(QString::fromLatin1(signatureValueName), signatureEdit->text());
    settings.setValue(QString::fromLatin1(removePhaseShiftValueName), removePhaseShiftCheckBox->isChecked() ? 1 : 0);
}

bool TuserInterface::IsControlEnabled(const QWidget* control) const
{
    return control->isEnabledTo(this);
}

void TuserInterface::SetDataControlsEnabled(bool enabled)
{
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
    ShowNotARange();
}

void TuserInterface::ClearLoadingLabel()
{
    loadingLabel->setText(noLoadingText);
    loadingLabel->repaint();
}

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
    for (auto* label : {meanFrequencyShortLabel, meanLengthInSamplesShortLabel, meanTStatesShortLabel,
                        totalShortWaveLabel}) {
        label->setText(QString::fromLatin1(notFoundText));
    }
}

void TuserInterface::ShowShortAndLongWavesNotFound()
{
    ShowShortWaveNotFound();
    for (auto* label :
         {meanFrequencyLongLabel, meanLengthInSamplesLongLabel, meanTStatesLongLabel, totalLongWaveLabel}) {
        label->setText(QString::fromLatin1(notFoundText));
    }
}

void TuserInterface::ShowTwoWaveMeansNotFound()
{
    baudRate1200Label->setText(QString::fromLatin1(notFoundText));
    baudRate300Label->setText(QString::fromLatin1(notFoundText));
    ShowShortAndLongWavesNotFound();
}

void TuserInterface::ShowThreeWaveMeansNotFound()
{
    ShowShortAndLongWavesNotFound();
    for (auto* label :
         {meanFrequencyMediumLabel, meanLengthInSamplesMediumLabel, meanTStatesMediumLabel, totalMediumWaveLabel}) {
        label->setText(QString::fromLatin1(notFoundText));
    }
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
    tZXCloseFileBitBtn->setEnabled(false);
    DisableTZXRangeButtons();
    for (auto* control : tzxSimpleBlockControls) {
        control->setEnabled(false);
    }
    tZXOpenBitBtn->setEnabled(true);
}

void TuserInterface::ApplicationException(const QString& message)
{
    raise();
    activateWindow();
    GetUserInteraction().ShowMessage(message);
    if (pulsesChart->BarCount() > 0) {
        EnableDataControls();
    }
    setEnabled(true);
    FocusOpenFileButton();
}

void TuserInterface::smallMonitorButtonClick()
{
    ShrinkFont(inputFileMemo, 2);
    ShrinkFont(creatorsSignatureLabel, 2);
    ShrinkFont(pulsesChart, 2);
    smallMonitorButton->setEnabled(false);
}

// What the library's callbacks do.

void TuserInterface::StartSavingPointColours()
{
    pointColourFileLabel->setText(QString::fromLatin1(savingColoursText));
    pointColourFileLabel->show();
    repaint();
}

void TuserInterface::StartLoadingPointColours()
{
    pointColourFileLabel->setText(QString::fromLatin1(loadingColoursText));
    pointColourFileLabel->show();
    repaint();
}

void TuserInterface::FinishWithUsingPointColours()
{
    pointColourFileLabel->hide();
}

void TuserInterface::StepProgressBar()
{
    pSKProgressBar->setValue(std::min(pSKProgressBar->value() + 1, pSKProgressBar->maximum()));
    pSKProgressBar->repaint();
}

void TuserInterface::StartDataLoading()
{
    ShowLoadingData();
}

void TuserInterface::ShowLoadingData()
{
    loadingLabel->setText(QString::fromLatin1(loadingDataText));
    loadingLabel->repaint();
}

TColor TuserInterface::GetPointColour(std::uint32_t point) const
{
    // Past the last bar there is nothing coloured: the gap colour.
    return point < pulsesChart->BarCount() ? pulsesChart->BarColour(point) : newBarColour;
}

void TuserInterface::SetColourToPoints(FileInformationTypes::PulsesRange range, TColor colour)
{
    const std::uint32_t end = std::min(range.endPoint, pulsesChart->BarCount());
    for (std::uint32_t point = range.firstPoint; point < end; ++point) {
        pulsesChart->SetBarColour(point, colour);
    }
    pulsesChart->update();
}

void TuserInterface::SetColourSequenceToPoints(std::uint32_t startPoint,
                                               const UserInterfaceFacade_ns::ColourAndLength* first,
                                               const UserInterfaceFacade_ns::ColourAndLength* last)
{
    const std::uint64_t bars = pulsesChart->BarCount();
    std::uint64_t position = startPoint;
    for (auto run = first; run != last && position < bars; ++run) {
        const std::uint64_t end = std::min<std::uint64_t>(position + run->length, bars);
        for (std::uint64_t point = position; point < end; ++point) {
            pulsesChart->SetBarColour(static_cast<std::uint32_t>(point), run->colour);
        }
        position += run->length;
    }
    pulsesChart->update();
}

void TuserInterface::EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity)
{
    const auto height = static_cast<std::int32_t>(std::min<std::uint32_t>(quantity, INT32_MAX));
    analysisChart->AppendBar(waveLength, height, histogramBarColour);
}

void TuserInterface::ShowInputFileText(const QString& text)
{
    // One line for each folder, cut after its separator.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('/')); at >= 0; at = text.indexOf(QLatin1Char('/'), start)) {
        lines.append(text.mid(start, at - start + 1));
        start = at + 1;
    }
    if (start < text.size() || lines.isEmpty()) {
        lines.append(text.mid(start));
    }
    inputFileMemo->setPlainText(lines.join(QLatin1Char('\n')));
    inputFileMemo->show();
}

void TuserInterface::ShowFileInfoPair(QLabel* caption, QLabel* value, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    caption->show();
    ShowFileInfoValue(value, text);
}

void TuserInterface::ShowFileInfoValue(QLabel* value, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    value->setText(text);
    value->show();
}

void TuserInterface::SetNewFileInfo(const std::array<QString, 12>& lines, bool obsoleteInformation)
{
    obsoleteInformationLabel->setVisible(obsoleteInformation);
    ShowInputFileText(lines[0]);
    ShowFileInfoPair(samplingRateFormLabel, samplingRateLabel, lines[1]);
    ShowFileInfoPair(totalSamplesFormLabel, totalSamplesLabel, lines[2]);
    ShowFileInfoPair(timeSpanFormLabel, timeSpanLabel, lines[3]);
    ShowFileInfoPair(pulsesFormLabel, pulsesLabel, lines[4]);
    // The pulses follow, one bar each: the chart takes its room for them at once.
    pulsesChart->ReserveBars(ReadUnsignedNumber(lines[4]));
    ShowFileInfoValue(polarityLabel, lines[5]);
    ShowFileInfoPair(compressionTypeFormLabel, compressionTypeLabel, lines[6]);
    ShowFileInfoPair(encodingApplicationFormLabel, encodingApplicationLabel, lines[7]);
    ShowFileInfoPair(creatorsSignatureFormLabel, creatorsSignatureLabel, lines[8]);
    ShowFileInfoPair(fileFormatVersionFormLabel, fileFormatVersionLabel, lines[9]);
    ShowFileInfoPair(machineTypeFormLabel, machineTypeLabel, lines[10]);
    ShowFileInfoPair(videoStandardFormLabel, videoStandardLabel, lines[11]);
}

void TuserInterface::EnterValueInChart(std::int32_t pulseLength)
{
    pulsesChart->AppendBar(pulseLength, newBarColour);
}

// Edit boxes, paging and the selected range.

std::uint32_t TuserInterface::GetFirstPoint() const
{
    return ReadUnsignedNumber(firstEdit->displayText());
}

std::uint32_t TuserInterface::GetLastPoint() const
{
    return ReadUnsignedNumber(lastEdit->displayText());
}

std::uint32_t TuserInterface::GetGoToPoint() const
{
    return ReadUnsignedNumber(pointMaskEdit->displayText());
}

FileInformationTypes::PulsesRange TuserInterface::GetSelectedRange() const
{
    return {GetFirstPoint(), GetLastPoint() + 1u};
}

std::uint32_t TuserInterface::GetLowerSearchBound() const
{
    return ReadUnsignedNumber(searchingSmallerThanMaskEdit->displayText());
}

std::uint32_t TuserInterface::GetUpperSearchBound() const
{
    return ReadUnsignedNumber(searchingGreaterThanMaskEdit->displayText());
}

double TuserInterface::GetGoToTime() const
{
    return ReadSeconds(timeMaskEdit->displayText());
}

QString TuserInterface::GetZeroTimeText() const
{
    return QString::fromLatin1(zeroTimeText);
}

std::uint32_t TuserInterface::GetFirstPointOfPage() const
{
    return pulsesChart->FirstBarOfPage();
}

void TuserInterface::ShowPulsesPageOfPoint(std::uint32_t point)
{
    mainPageControl->setCurrentWidget(graphicalDisplayTabSheet);
    pulsesChart->SetPage(PagedBarChart::PageOfBar(point));
}

void TuserInterface::SetTimeLabel(const QString& text)
{
    timeLabel->setText(text);
}

bool TuserInterface::IsNotARange() const
{
    const auto range = GetSelectedRange();
    return range.firstPoint >= range.endPoint || range.endPoint > pulsesChart->BarCount();
}

void TuserInterface::UpdateRangeValues(bool showNotARange)
{
    if (showNotARange || IsNotARange()) {
        ShowNotARange();
        return;
    }
    Commands_ns::commandToFunctionLinks.GetRangeValuesSetCommand().Execute();
}

void TuserInterface::ShowNotARange()
{
    totalInRangeLabel->setText(QString::fromLatin1(notARangeText));
    totalBytesLabel->clear();
    secondsInRangeLabel->clear();
    samplesInRangeLabel->clear();
}

void TuserInterface::ResetPointEdits()
{
    const QSignalBlocker first(firstEdit);
    const QSignalBlocker last(lastEdit);
    const QSignalBlocker point(pointMaskEdit);
    const QSignalBlocker time(timeMaskEdit);
    firstEdit->setText(QString::fromLatin1(zeroPointText));
    lastEdit->setText(QString::fromLatin1(zeroPointText));
    UpdateRangeValues(true);
    pointMaskEdit->setText(QString::fromLatin1(zeroPointText));
    timeMaskEdit->setText(QString::fromLatin1(zeroTimeText));
}

void TuserInterface::SetAnalysisTrackBarMaximum()
{
    const int bars = static_cast<int>(analysisChart->BarCount());
    analysisChartTrackBar->setMaximum((bars - 1) / PagedBarChart::pointsPerPage);
}

void TuserInterface::EnableAnalysisChartNavigation()
{
    analysisChart->show();
    analysisChart->update();
    analysisChartBack50Button->setEnabled(true);
    analysisChartForward50Button->setEnabled(true);
    analysisChartTrackBar->setEnabled(true);
}

void TuserInterface::DisableAnalysisChartNavigation()
{
    analysisChartBack50Button->setEnabled(false);
    analysisChartForward50Button->setEnabled(false);
    analysisChartTrackBar->setEnabled(false);
}

void TuserInterface::CheckPointEdit(QLineEdit* edit, const char* message)
{
    if (ReadUnsignedNumber(edit->displayText()) < pulsesChart->BarCount()) {
        return;
    }
    {
        const QSignalBlocker detached(edit);
        edit->setText(QString::fromLatin1(zeroPointText));
    }
    throw Exception(message);
}

void TuserInterface::firstEditChange()
{
    CheckPointEdit(firstEdit, firstPointOutOfRangeMessage);
    UpdateRangeValues(false);
}

void TuserInterface::lastEditChange()
{
    CheckPointEdit(lastEdit, lastPointOutOfRangeMessage);
    UpdateRangeValues(false);
}

void TuserInterface::pointMaskEditChange()
{
    CheckPointEdit(pointMaskEdit, goToPointOutOfRangeMessage);
}

void TuserInterface::makeFirstLastPlus1ButtonClick()
{
    firstEdit->setText(FormatPointNumber(GetLastPoint() + 1u));
}

void TuserInterface::goToPointButtonClick()
{
    setEnabled(false);
    pulsesChart->SetPage(PagedBarChart::PageOfBar(GetGoToPoint()));
    setEnabled(true);
}

void TuserInterface::MovePulsesChartPage(int step)
{
    pulsesChart->SetPage(pulsesChart->Page() + step);
}

void TuserInterface::nextPageClick()
{
    MovePulsesChartPage(1);
}

void TuserInterface::previousPageClick()
{
    MovePulsesChartPage(-1);
}

void TuserInterface::forward1000Click()
{
    MovePulsesChartPage(1000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::back1000Click()
{
    MovePulsesChartPage(-1000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::forward10000Click()
{
    MovePulsesChartPage(10000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::back10000Click()
{
    MovePulsesChartPage(-10000 / PagedBarChart::pointsPerPage);
}

void TuserInterface::pulsesChartPageChange()
{
    Commands_ns::commandToFunctionLinks.GetPulsesChartTimeUpdateCommand().Execute();
}

void TuserInterface::pulsesChartClickSeries(std::uint32_t bar, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        firstEdit->setText(FormatPointNumber(bar));
    } else if (button == Qt::RightButton) {
        lastEdit->setText(FormatPointNumber(bar));
    }
}

void TuserInterface::storeBookmarkButtonClick()
{
    bookmarkPage = pulsesChart->Page();
}

void TuserInterface::returnToBookmarkButtonClick()
{
    pulsesChart->SetPage(bookmarkPage);
    mainPageControl->setCurrentWidget(graphicalDisplayTabSheet);
}

void TuserInterface::analysisChartTrackBarChange()
{
    analysisChart->SetPage(analysisChartTrackBar->value() + 1);
}

void TuserInterface::MoveAnalysisChartPage(int step)
{
    analysisChart->SetPage(analysisChart->Page() + step);
    const QSignalBlocker detached(analysisChartTrackBar);
    analysisChartTrackBar->setValue(analysisChart->Page() - 1);
}

void TuserInterface::analysisChartForward50ButtonClick()
{
    MoveAnalysisChartPage(1);
}

void TuserInterface::analysisChartBack50ButtonClick()
{
    MoveAnalysisChartPage(-1);
}

// Actions that run a command against the library.

void TuserInterface::openCSWOrTAPFileButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCSWOrTAPFileOpenCommand().Execute();
}

void TuserInterface::findPulseButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetFindPulseCommand().Execute();
}

void TuserInterface::findGapButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetFindGapCommand().Execute();
}

void TuserInterface::mean1WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate1WaveMeansCommand().Execute();
}

void TuserInterface::mean2WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate2WaveMeansCommand().Execute();
}

void TuserInterface::mean3WavesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCalculate3WaveMeansCommand().Execute();
}

void TuserInterface::sequenceOfPulsesColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesRowOfPulsesCommand().Execute();
}

void TuserInterface::twoWaveData7To0CoupleButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesSpectrumCommand().Execute();
}

void TuserInterface::twoWaveData0To7CoupleButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesEnterpriseCommand().Execute();
}

void TuserInterface::zX81ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesZX81Command().Execute();
}

void TuserInterface::commodoreColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesCommodoreCommand().Execute();
}

void TuserInterface::dragonColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesDragonCommand().Execute();
}

void TuserInterface::carrierToneColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesCarrierToneCommand().Execute();
}

void TuserInterface::gapColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesGapCommand().Execute();
}

void TuserInterface::syncColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesDataStartMarkCommand().Execute();
}

void TuserInterface::endMarkColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesDataEndMarkCommand().Execute();
}

void TuserInterface::specialColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetColourPulsesSpecialColourCommand().Execute();
}

void TuserInterface::atom300ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesAtom300Command().Execute();
}

void TuserInterface::atom1200ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesAtom1200Command().Execute();
}

void TuserInterface::bBC1200ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesBBC1200Command().Execute();
}

void TuserInterface::bBC300ColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesKCSCommand().Execute();
}

void TuserInterface::mSXColourButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetCouplePulsesMSXCommand().Execute();
}

void TuserInterface::savePointColoursButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetSavePointColoursCommand().Execute();
}

void TuserInterface::loadPointColoursButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetLoadPointColoursCommand().Execute();
}

void TuserInterface::timeMaskEditChange()
{
    Commands_ns::commandToFunctionLinks.GetTimeMaskEditChangeCommand().Execute();
}

void TuserInterface::goToTimeButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetGoToTimeCommand().Execute();
}

void TuserInterface::openWAVFilesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetOpenWAVFilesCommand().Execute();
}

void TuserInterface::tZXOpenBitBtnClick()
{
    Commands_ns::commandToFunctionLinks.GetTZXFileOpenCommand().Execute();
}

void TuserInterface::tZXCloseFileBitBtnClick()
{
    Commands_ns::commandToFunctionLinks.GetTZXFileCloseCommand().Execute();
}

void TuserInterface::tZXStopTheTapeButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteStopTheTapeCommand().Execute();
}

void TuserInterface::tZXStop48KButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteStop48KCommand().Execute();
}

void TuserInterface::tZXAppendAHighSignalLevelButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteHighSignalLevelCommand().Execute();
}

void TuserInterface::tZXAppendALowSignalLevelButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteLowSignalLevelCommand().Execute();
}

void TuserInterface::tZXGapButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteGapCommand().Execute();
}

void TuserInterface::tZXPureDataButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWritePureDataCommand().Execute();
}

void TuserInterface::tZXBlock11ButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteBlock11Command().Execute();
}

void TuserInterface::tZXSequenceOfPulsesButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteSequenceOfPulsesCommand().Execute();
}

void TuserInterface::tZXPureToneButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWritePureToneCommand().Execute();
}

void TuserInterface::tZXTextDescriptionButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetWriteTextDescriptionCommand().Execute();
}
