/*
 * Binds each command class to the library function it calls. Every getter keeps its command in a
 * function-local static, so the first call fetches the function from importsHandler and constructs
 * the command, and every later call returns that same object; C++ makes that first construction
 * thread-safe. importsHandler must therefore be ready before any getter is first used, and a later
 * change to it does not reach commands already built. Several getters share one command class and
 * differ only in the function they bind.
 */
#include "program/commands/CommandToFunctionLinks.h"

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/CSWOrTAPFileOpenCommand.h"
#include "program/commands/Calculate1WaveMeansCommand.h"
#include "program/commands/Calculate2WaveMeansCommand.h"
#include "program/commands/Calculate3WaveMeansCommand.h"
#include "program/commands/ColourPulsesCommand.h"
#include "program/commands/ColourPulsesForAComputerCommand.h"
#include "program/commands/ColourPulsesSpecialColourCommand.h"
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

namespace Commands_ns {

using ImportsAndExports_ns::importsHandler;

// The one instance the window's handlers use; it holds no data, since the commands live in the
// getters' statics and are shared by every instance.
CommandToFunctionLinks commandToFunctionLinks;

// Shares its opening function with the initial-open command below, yet the two are separate
// objects.
CSWOrTAPFileOpenCommand& CommandToFunctionLinks::GetCSWOrTAPFileOpenCommand()
{
    static CSWOrTAPFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

// Fetches the same opening function again on its own first call, so the two commands need not be
// built together.
InitialFileOpenCommand& CommandToFunctionLinks::GetInitialFileOpenCommand()
{
    static InitialFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

FindPulseCommand& CommandToFunctionLinks::GetFindPulseCommand()
{
    static FindPulseCommand command(importsHandler->FindPulseFromPointFunction());
    return command;
}

FindGapCommand& CommandToFunctionLinks::GetFindGapCommand()
{
    static FindGapCommand command(importsHandler->FindGapColouredPulseFromPointFunction());
    return command;
}

// The three wave-means getters bind functions of different types, matching the Function alias each
// command class declares.
Calculate1WaveMeansCommand& CommandToFunctionLinks::GetCalculate1WaveMeansCommand()
{
    static Calculate1WaveMeansCommand command(importsHandler->Find1WaveMeansAndFillAnalysisChartFunction());
    return command;
}

Calculate2WaveMeansCommand& CommandToFunctionLinks::GetCalculate2WaveMeansCommand()
{
    static Calculate2WaveMeansCommand command(importsHandler->Find2WaveMeansAndFillAnalysisChartFunction());
    return command;
}

Calculate3WaveMeansCommand& CommandToFunctionLinks::GetCalculate3WaveMeansCommand()
{
    static Calculate3WaveMeansCommand command(importsHandler->Find3WaveMeansAndFillAnalysisChartFunction());
    return command;
}

// ColourPulsesCommand's Function is the carrier-tone function type, so this row-of-pulses
// function, like the gap and mark ones below, must convert to it for this to compile.
ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesRowOfPulsesCommand()
{
    static ColourPulsesCommand command(importsHandler->ColourPulsesRowOfPulsesFunction());
    return command;
}

// Each computer family gets its own static object of the one ColourPulsesForAComputerCommand
// class; the getters never share an object even though the class is the same.
ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesSpectrumCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesSpectrumFunction());
    return command;
}

// Like every family function here, this one must convert to the Spectrum function type that
// ColourPulsesForAComputerCommand declares as Function.
ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesEnterpriseCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesEnterpriseFunction());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesZX81Command()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesZX81Function());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesCommodoreCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesCommodoreFunction());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesDragonCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesDragonFunction());
    return command;
}

// Carrier tone, gap and the two data marks each get a separate ColourPulsesCommand, differing only
// in the bound function.
ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesCarrierToneCommand()
{
    static ColourPulsesCommand command(importsHandler->ColourPulsesCarrierToneFunction());
    return command;
}

ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesGapCommand()
{
    static ColourPulsesCommand command(importsHandler->ColourPulsesGapFunction());
    return command;
}

ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesDataStartMarkCommand()
{
    static ColourPulsesCommand command(importsHandler->ColourPulsesDataStartMarkFunction());
    return command;
}

ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesDataEndMarkCommand()
{
    static ColourPulsesCommand command(importsHandler->ColourPulsesDataEndMarkFunction());
    return command;
}

// The only colouring getter here whose function takes a chosen colour as well as the range.
ColourPulsesSpecialColourCommand& CommandToFunctionLinks::GetColourPulsesSpecialColourCommand()
{
    static ColourPulsesSpecialColourCommand command(importsHandler->ColourPulsesSpecialColourFunction());
    return command;
}

// Atom at two speeds are two separate commands, each with its own bound function.
ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesAtom300Command()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesAtom300Function());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesAtom1200Command()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesAtom1200Function());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesBBC1200Command()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesBBC1200Function());
    return command;
}

// KCS and MSX follow the same per-getter static as the other families; each is built only when its
// getter is first called.
ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesKCSCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesKCSFunction());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesMSXCommand()
{
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesMSXFunction());
    return command;
}

// Saving and loading point colours share PulsesFileCommand and differ only in the bound function.
PulsesFileCommand& CommandToFunctionLinks::GetSavePointColoursCommand()
{
    static PulsesFileCommand command(importsHandler->SavePointColoursFunction());
    return command;
}

PulsesFileCommand& CommandToFunctionLinks::GetLoadPointColoursCommand()
{
    static PulsesFileCommand command(importsHandler->LoadPointColoursFunction());
    return command;
}

// From here to the pulses-chart time update, each getter is the only one for its class, so class
// and function pair one to one.
RangeValuesSetCommand& CommandToFunctionLinks::GetRangeValuesSetCommand()
{
    static RangeValuesSetCommand command(importsHandler->GetTimeSpanFunction());
    return command;
}

TimeMaskEditChangeCommand& CommandToFunctionLinks::GetTimeMaskEditChangeCommand()
{
    static TimeMaskEditChangeCommand command(importsHandler->CheckTimeIsInRangeFunction());
    return command;
}

GoToTimeCommand& CommandToFunctionLinks::GetGoToTimeCommand()
{
    static GoToTimeCommand command(importsHandler->FindPointAtTimeFunction());
    return command;
}

PulsesChartTimeUpdateCommand& CommandToFunctionLinks::GetPulsesChartTimeUpdateCommand()
{
    static PulsesChartTimeUpdateCommand command(importsHandler->GetTimeBeforePointFunction());
    return command;
}

// The command named for opening WAV files is bound to the CSW-file creation function, not to an
// opening function.
OpenWAVFilesCommand& CommandToFunctionLinks::GetOpenWAVFilesCommand()
{
    static OpenWAVFilesCommand command(importsHandler->CSWFileCreationCreateFunction());
    return command;
}

// TZX opening and closing live in separate statics; building one never builds the other, so either
// may be first used alone.
TZXFileOpenCommand& CommandToFunctionLinks::GetTZXFileOpenCommand()
{
    static TZXFileOpenCommand command(importsHandler->TZXFileCreationProcessFileOpeningFunction());
    return command;
}

TZXFileCloseCommand& CommandToFunctionLinks::GetTZXFileCloseCommand()
{
    static TZXFileCloseCommand command(importsHandler->CloseFileFunction());
    return command;
}

// The four simple-block writers share one class and each bind a different write function.
TZXFileWriteSimpleBlockCommand& CommandToFunctionLinks::GetWriteStopTheTapeCommand()
{
    static TZXFileWriteSimpleBlockCommand command(importsHandler->WriteStopTheTapeFunction());
    return command;
}

TZXFileWriteSimpleBlockCommand& CommandToFunctionLinks::GetWriteStop48KCommand()
{
    static TZXFileWriteSimpleBlockCommand command(importsHandler->WriteStop48KFunction());
    return command;
}

TZXFileWriteSimpleBlockCommand& CommandToFunctionLinks::GetWriteHighSignalLevelCommand()
{
    static TZXFileWriteSimpleBlockCommand command(importsHandler->WriteHighSignalLevelFunction());
    return command;
}

TZXFileWriteSimpleBlockCommand& CommandToFunctionLinks::GetWriteLowSignalLevelCommand()
{
    static TZXFileWriteSimpleBlockCommand command(importsHandler->WriteLowSignalLevelFunction());
    return command;
}

// The five range writers share TZXFileWriteUsingRangeCommand; each returns its own static bound to
// its own write function.
TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWriteGapCommand()
{
    static TZXFileWriteUsingRangeCommand command(importsHandler->WriteGapFunction());
    return command;
}

TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWritePureDataCommand()
{
    static TZXFileWriteUsingRangeCommand command(importsHandler->WritePureDataFunction());
    return command;
}

TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWriteBlock11Command()
{
    static TZXFileWriteUsingRangeCommand command(importsHandler->WriteBlock11Function());
    return command;
}

TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWriteSequenceOfPulsesCommand()
{
    static TZXFileWriteUsingRangeCommand command(importsHandler->WriteSequenceOfPulsesFunction());
    return command;
}

TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWritePureToneCommand()
{
    static TZXFileWriteUsingRangeCommand command(importsHandler->WritePureToneFunction());
    return command;
}

// The sole string writer; its class is used by no other getter.
TZXFileWriteUsingStringCommand& CommandToFunctionLinks::GetWriteTextDescriptionCommand()
{
    static TZXFileWriteUsingStringCommand command(importsHandler->WriteTextDescriptionFunction());
    return command;
}

} // namespace Commands_ns
