/*
 * Builds each command object once, on first request, from the library function the binder hands
 * out, and returns the same object on every later request. Each getter keeps its command in a
 * function-local static, so importsHandler is read only at that getter's first call. The binder
 * must therefore be set before any getter runs, and a later change to importsHandler does not
 * reach a command already built. Several command types serve more than one getter, each with its
 * own object and its own function.
 */
#include "program/CommandToFunctionLinks.h"

#include "program/CSWOrTAPFileOpenCommand.h"
#include "program/Calculate1WaveMeansCommand.h"
#include "program/Calculate2WaveMeansCommand.h"
#include "program/Calculate3WaveMeansCommand.h"
#include "program/ColourPulsesCommand.h"
#include "program/ColourPulsesForAComputerCommand.h"
#include "program/ColourPulsesSpecialColourCommand.h"
#include "program/FindGapCommand.h"
#include "program/FindPulseCommand.h"
#include "program/GoToTimeCommand.h"
#include "program/ImportsHandlerForUI.h"
#include "program/InitialFileOpenCommand.h"
#include "program/OpenWAVFilesCommand.h"
#include "program/PulsesChartTimeUpdateCommand.h"
#include "program/PulsesFileCommand.h"
#include "program/RangeValuesSetCommand.h"
#include "program/TimeMaskEditChangeCommand.h"
#include "program/TZXFileCloseCommand.h"
#include "program/TZXFileOpenCommand.h"
#include "program/TZXFileWriteSimpleBlockCommand.h"
#include "program/TZXFileWriteUsingRangeCommand.h"
#include "program/TZXFileWriteUsingStringCommand.h"

namespace Commands_ns {

using ImportsAndExports_ns::importsHandler;

// The program's one instance; it holds no command itself, because every command sits in a getter's
// static and is shared by any instance of the class.
CommandToFunctionLinks commandToFunctionLinks;

CSWOrTAPFileOpenCommand& CommandToFunctionLinks::GetCSWOrTAPFileOpenCommand()
{
    // A function-local static is built once, even when first calls run at the same time; a
    // constructor that throws leaves it unbuilt, so the next call tries again.
    static CSWOrTAPFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

InitialFileOpenCommand& CommandToFunctionLinks::GetInitialFileOpenCommand()
{
    // Wraps the same opening function as the command above but is a separate object; this one
    // takes its path from the command line.
    static InitialFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

FindPulseCommand& CommandToFunctionLinks::GetFindPulseCommand()
{
    // The argument's type comes from decltype in the binding table, here
    // FindPulseFromPointFunctionType, so FindPulseCommand's constructor must accept exactly that
    // pointer type.
    static FindPulseCommand command(importsHandler->FindPulseFromPointFunction());
    return command;
}

FindGapCommand& CommandToFunctionLinks::GetFindGapCommand()
{
    static FindGapCommand command(importsHandler->FindGapColouredPulseFromPointFunction());
    return command;
}

Calculate1WaveMeansCommand& CommandToFunctionLinks::GetCalculate1WaveMeansCommand()
{
    // The 1-, 2- and 3-wave mean functions are separate rows of the binding table, so these three
    // getters hold pointers to three different exports.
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

ColourPulsesCommand& CommandToFunctionLinks::GetColourPulsesRowOfPulsesCommand()
{
    // Five getters share ColourPulsesCommand (row of pulses, carrier tone, gap and the two data
    // marks), each with its own static object and function.
    static ColourPulsesCommand command(importsHandler->ColourPulsesRowOfPulsesFunction());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesSpectrumCommand()
{
    // Ten getters return ColourPulsesForAComputerCommand, each bound to one coupling function; a
    // non-empty result text from that function becomes an Exception in Execute.
    static ColourPulsesForAComputerCommand command(importsHandler->CouplePulsesSpectrumFunction());
    return command;
}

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

ColourPulsesSpecialColourCommand& CommandToFunctionLinks::GetColourPulsesSpecialColourCommand()
{
    // The only colouring function that also takes a colour: Execute passes it the selected range
    // together with the chosen TColor.
    static ColourPulsesSpecialColourCommand command(importsHandler->ColourPulsesSpecialColourFunction());
    return command;
}

ColourPulsesForAComputerCommand& CommandToFunctionLinks::GetCouplePulsesAtom300Command()
{
    // The Atom, BBC, KCS and MSX getters come after the special colour here, while the table has
    // them with the other coupling rows; getters are called by name, so their order in this file
    // has no effect.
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

PulsesFileCommand& CommandToFunctionLinks::GetSavePointColoursCommand()
{
    // Save and load share PulsesFileCommand, whose Execute calls the function with no argument and
    // raises any failure text.
    static PulsesFileCommand command(importsHandler->SavePointColoursFunction());
    return command;
}

PulsesFileCommand& CommandToFunctionLinks::GetLoadPointColoursCommand()
{
    static PulsesFileCommand command(importsHandler->LoadPointColoursFunction());
    return command;
}

RangeValuesSetCommand& CommandToFunctionLinks::GetRangeValuesSetCommand()
{
    // The getter is named after setting range values, but the command is bound to the library's
    // GetTimeSpan.
    static RangeValuesSetCommand command(importsHandler->GetTimeSpanFunction());
    return command;
}

TimeMaskEditChangeCommand& CommandToFunctionLinks::GetTimeMaskEditChangeCommand()
{
    // The time-mask edit uses CheckTimeIsInRange; GoToTime below uses FindPointAtTime, a different
    // export of the same TimeQueryingProxy group.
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
    // GetTimeBeforePoint is the fourth TimeQueryingProxy function; each of the four is bound to a
    // different command type.
    static PulsesChartTimeUpdateCommand command(importsHandler->GetTimeBeforePointFunction());
    return command;
}

OpenWAVFilesCommand& CommandToFunctionLinks::GetOpenWAVFilesCommand()
{
    // Although the command is named for WAV files, it is bound to CSWFileCreationCreate.
    static OpenWAVFilesCommand command(importsHandler->CSWFileCreationCreateFunction());
    return command;
}

TZXFileOpenCommand& CommandToFunctionLinks::GetTZXFileOpenCommand()
{
    // The opening function of TZXFileCreationProxy; the close getter and every write getter below
    // reach functions of the same group.
    static TZXFileOpenCommand command(importsHandler->TZXFileCreationProcessFileOpeningFunction());
    return command;
}

TZXFileCloseCommand& CommandToFunctionLinks::GetTZXFileCloseCommand()
{
    static TZXFileCloseCommand command(importsHandler->CloseFileFunction());
    return command;
}

TZXFileWriteSimpleBlockCommand& CommandToFunctionLinks::GetWriteStopTheTapeCommand()
{
    // Four getters share TZXFileWriteSimpleBlockCommand: stop the tape, stop in 48K mode, high
    // signal level and low signal level.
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

TZXFileWriteUsingRangeCommand& CommandToFunctionLinks::GetWriteGapCommand()
{
    // Five getters share TZXFileWriteUsingRangeCommand: gap, pure data, block 11, sequence of
    // pulses and pure tone.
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

TZXFileWriteUsingStringCommand& CommandToFunctionLinks::GetWriteTextDescriptionCommand()
{
    // The TZX write whose command takes a string; it comes last in this file but is the tenth row
    // of the binding table.
    static TZXFileWriteUsingStringCommand command(importsHandler->WriteTextDescriptionFunction());
    return command;
}

} // namespace Commands_ns
