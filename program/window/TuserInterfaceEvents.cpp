// What the controls' events run: the connections, the guard around every handler and the
// handlers that run a command.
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
#include "program/commands/OpenWAVFilesCommand.h"
#include "program/commands/PulsesChartTimeUpdateCommand.h"
#include "program/commands/PulsesFileCommand.h"
#include "program/commands/TZXFileCloseCommand.h"
#include "program/commands/TZXFileOpenCommand.h"
#include "program/commands/TZXFileWriteSimpleBlockCommand.h"
#include "program/commands/TZXFileWriteUsingRangeCommand.h"
#include "program/commands/TZXFileWriteUsingStringCommand.h"
#include "program/commands/TimeMaskEditChangeCommand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <utility>

namespace {

using Links = Commands_ns::CommandToFunctionLinks;

// The command that an accessor hands out, as one type for every accessor.
template <auto accessor>
CommandPattern_ns::Command& CommandOf()
{
    // Calls the member accessor on the shared commandToFunctionLinks object. Because the accessor
    // is a template argument, each instantiation is a plain function with no parameters, which
    // fits the function-pointer type of the table in ConnectEvents.
    return (Commands_ns::commandToFunctionLinks.*accessor)();
}

} // namespace

template <typename Sender, typename Signal, typename... Arguments>
void TuserInterface::Connect(Sender* sender, Signal signal, void (TuserInterface::*handler)(Arguments...))
{
    // Arguments is deduced from the handler's parameter list, so the slot lambda takes exactly
    // what the handler takes and Qt drops any extra signal arguments. The inner lambda captures by
    // reference, which holds because RunShowingErrors calls it before the outer lambda returns.
    connect(sender, signal, this,
            [this, handler](Arguments... arguments) { RunShowingErrors([&] { (this->*handler)(arguments...); }); });
}

// Wires three kinds of source, and every path runs inside RunShowingErrors. Table buttons run a
// command directly. Other buttons call their own member handler. The edits, the pulse chart and
// the slider have signals that carry arguments.
void TuserInterface::ConnectEvents()
{
    // The buttons whose click does nothing but run a command, and the accessor of that command.
    const std::pair<QPushButton*, CommandPattern_ns::Command& (*)()> commandButtons[] = {
        {openCSWOrTAPFileButton, CommandOf<&Links::GetCSWOrTAPFileOpenCommand>},
        {openWAVFilesButton, CommandOf<&Links::GetOpenWAVFilesCommand>},
        {findPulseButton, CommandOf<&Links::GetFindPulseCommand>},
        {findGapButton, CommandOf<&Links::GetFindGapCommand>},
        {mean1WavesButton, CommandOf<&Links::GetCalculate1WaveMeansCommand>},
        {mean2WavesButton, CommandOf<&Links::GetCalculate2WaveMeansCommand>},
        {mean3WavesButton, CommandOf<&Links::GetCalculate3WaveMeansCommand>},
        {sequenceOfPulsesColourButton, CommandOf<&Links::GetColourPulsesRowOfPulsesCommand>},
        {twoWaveData7To0CoupleButton, CommandOf<&Links::GetCouplePulsesSpectrumCommand>},
        {twoWaveData0To7CoupleButton, CommandOf<&Links::GetCouplePulsesEnterpriseCommand>},
        {zX81ColourButton, CommandOf<&Links::GetCouplePulsesZX81Command>},
        {commodoreColourButton, CommandOf<&Links::GetCouplePulsesCommodoreCommand>},
        {dragonColourButton, CommandOf<&Links::GetCouplePulsesDragonCommand>},
        {carrierToneColourButton, CommandOf<&Links::GetColourPulsesCarrierToneCommand>},
        {gapColourButton, CommandOf<&Links::GetColourPulsesGapCommand>},
        {syncColourButton, CommandOf<&Links::GetColourPulsesDataStartMarkCommand>},
        {endMarkColourButton, CommandOf<&Links::GetColourPulsesDataEndMarkCommand>},
        {specialColourButton, CommandOf<&Links::GetColourPulsesSpecialColourCommand>},
        {atom300ColourButton, CommandOf<&Links::GetCouplePulsesAtom300Command>},
        {atom1200ColourButton, CommandOf<&Links::GetCouplePulsesAtom1200Command>},
        // Never enabled; it runs what the Atom 1200 baud button runs.
        {oricSlowButton, CommandOf<&Links::GetCouplePulsesAtom1200Command>},
        {bBC1200ColourButton, CommandOf<&Links::GetCouplePulsesBBC1200Command>},
        {bBC300ColourButton, CommandOf<&Links::GetCouplePulsesKCSCommand>},
        {mSXColourButton, CommandOf<&Links::GetCouplePulsesMSXCommand>},
        {savePointColoursButton, CommandOf<&Links::GetSavePointColoursCommand>},
        {loadPointColoursButton, CommandOf<&Links::GetLoadPointColoursCommand>},
        {tZXOpenBitBtn, CommandOf<&Links::GetTZXFileOpenCommand>},
        {tZXCloseFileBitBtn, CommandOf<&Links::GetTZXFileCloseCommand>},
        {tZXStopTheTapeButton, CommandOf<&Links::GetWriteStopTheTapeCommand>},
        {tZXStop48KButton, CommandOf<&Links::GetWriteStop48KCommand>},
        {tZXAppendAHighSignalLevelButton, CommandOf<&Links::GetWriteHighSignalLevelCommand>},
        {tZXAppendALowSignalLevelButton, CommandOf<&Links::GetWriteLowSignalLevelCommand>},
        {tZXGapButton, CommandOf<&Links::GetWriteGapCommand>},
        {tZXPureDataButton, CommandOf<&Links::GetWritePureDataCommand>},
        {tZXBlock11Button, CommandOf<&Links::GetWriteBlock11Command>},
        {tZXSequenceOfPulsesButton, CommandOf<&Links::GetWriteSequenceOfPulsesCommand>},
        {tZXPureToneButton, CommandOf<&Links::GetWritePureToneCommand>},
        {tZXTextDescriptionButton, CommandOf<&Links::GetWriteTextDescriptionCommand>},
    };
    // The command accessor is called at click time, so each click fetches the Command from
    // commandToFunctionLinks again. The clicked signal's checked flag is dropped because the
    // lambda takes nothing.
    for (const auto& [button, command] : commandButtons) {
        connect(button, &QPushButton::clicked, this,
                [this, command] { RunShowingErrors([command] { command().Execute(); }); });
    }

    // Fixes the signal to clicked for the buttons whose handler is a member function with no
    // parameters.
    const auto click = [this](QPushButton* button, void (TuserInterface::*handler)()) {
        Connect(button, &QPushButton::clicked, handler);
    };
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

    // The edits and the slider report on each change of text or value, so their handlers run once
    // per keystroke or slider step.
    Connect(firstEdit, &QLineEdit::textChanged, &TuserInterface::firstEditChange);
    Connect(lastEdit, &QLineEdit::textChanged, &TuserInterface::lastEditChange);
    Connect(pointMaskEdit, &QLineEdit::textChanged, &TuserInterface::pointMaskEditChange);
    Connect(timeMaskEdit, &QLineEdit::textChanged, &TuserInterface::timeMaskEditChange);
    Connect(pulsesChart, &PagedBarChart::pageChanged, &TuserInterface::pulsesChartPageChange);
    Connect(pulsesChart, &PagedBarChart::barClicked, &TuserInterface::pulsesChartClickSeries);
    Connect(analysisChartTrackBar, &QSlider::valueChanged, &TuserInterface::analysisChartTrackBarChange);
}

// Exceptions stop here instead of leaving a Qt slot. A std::exception's message is decoded as
// UTF-8, and anything else is reported with unknownErrorMessage.
void TuserInterface::RunShowingErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ApplicationException(QString::fromUtf8(error.what()));
    } catch (...) {
        ApplicationException(QString::fromLatin1(unknownErrorMessage));
    }
}

// These three handlers only run a command, like the table entries. Each is wired through Connect
// to its own signal: the time edit's text change, the go-to-time click and the chart's page
// change.
void TuserInterface::timeMaskEditChange()
{
    Commands_ns::commandToFunctionLinks.GetTimeMaskEditChangeCommand().Execute();
}

void TuserInterface::goToTimeButtonClick()
{
    Commands_ns::commandToFunctionLinks.GetGoToTimeCommand().Execute();
}

void TuserInterface::pulsesChartPageChange()
{
    Commands_ns::commandToFunctionLinks.GetPulsesChartTimeUpdateCommand().Execute();
}
