// The main window: its construction, its two settings, the focus it gives back when it is
// enabled again and the scrolling to a control that Tab reaches. The rest of the class is in
// the TuserInterface*.cpp files beside this one.
#include "program/window/TuserInterface.h"

#include "program/commands/CommandToFunctionLinks.h"
#include "program/commands/InitialFileOpenCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char* const settingsOrganisation = "Vel Marra";
const char* const settingsApplication = "Vel Marra";
const char* const signatureValueName = "Signature";
const char* const removePhaseShiftValueName = "Remove Phase Shift";

} // namespace

TuserInterface* userInterface = nullptr;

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

// A page's scroll area brings a control into view when Tab moves within the page; this does it
// also when Tab comes from the strip.
bool TuserInterface::focusNextPrevChild(bool next)
{
    if (!QWidget::focusNextPrevChild(next)) {
        return false;
    }
    QWidget* focused = focusWidget();
    for (QWidget* holder = focused; holder != nullptr; holder = holder->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(holder)) {
            scroller->ensureWidgetVisible(focused);
            break;
        }
    }
    return true;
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
