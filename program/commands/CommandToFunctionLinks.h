// The accessors through which the window's handlers reach their commands. Each builds its
// command once, on first use, with the library function bound for it, and hands out that same
// command afterwards.
#pragma once

#include "frame/GlobalTypes.h"

namespace Commands_ns {

// Forward declarations only, so including this header pulls in no command headers; a caller must
// include a command's own header before calling members such as Execute on the reference it gets.
class CSWOrTAPFileOpenCommand;
class InitialFileOpenCommand;
class OpenWAVFilesCommand;
class FindPulseCommand;
class FindGapCommand;
class Calculate1WaveMeansCommand;
class Calculate2WaveMeansCommand;
class Calculate3WaveMeansCommand;
class ColourPulsesCommand;
class ColourPulsesForAComputerCommand;
class ColourPulsesSpecialColourCommand;
class PulsesFileCommand;
class TZXFileOpenCommand;
class TZXFileCloseCommand;
class TZXFileWriteSimpleBlockCommand;
class TZXFileWriteUsingRangeCommand;
class TZXFileWriteUsingStringCommand;
class RangeValuesSetCommand;
class TimeMaskEditChangeCommand;
class GoToTimeCommand;
class PulsesChartTimeUpdateCommand;

// Inherits privately, the class default, so copy_protected's members are not part of this class's
// public face.
class CommandToFunctionLinks : GlobalTypes_ns::copy_protected {
public:
    // Holds no data; every getter's command lives in a function-local static, so constructing more
    // instances adds no commands.
    CommandToFunctionLinks() = default;

    // Each getter returns a reference to one command that lives until the program exits, the same
    // reference on every call.
    CSWOrTAPFileOpenCommand& GetCSWOrTAPFileOpenCommand();
    InitialFileOpenCommand& GetInitialFileOpenCommand();
    OpenWAVFilesCommand& GetOpenWAVFilesCommand();
    FindPulseCommand& GetFindPulseCommand();
    FindGapCommand& GetFindGapCommand();
    Calculate1WaveMeansCommand& GetCalculate1WaveMeansCommand();
    Calculate2WaveMeansCommand& GetCalculate2WaveMeansCommand();
    Calculate3WaveMeansCommand& GetCalculate3WaveMeansCommand();
    ColourPulsesCommand& GetColourPulsesRowOfPulsesCommand();
    // These family getters all return the same class; which computer's format is decoded depends
    // only on the getter called.
    ColourPulsesForAComputerCommand& GetCouplePulsesSpectrumCommand();
    ColourPulsesForAComputerCommand& GetCouplePulsesEnterpriseCommand();
    ColourPulsesForAComputerCommand& GetCouplePulsesZX81Command();
    ColourPulsesForAComputerCommand& GetCouplePulsesCommodoreCommand();
    ColourPulsesForAComputerCommand& GetCouplePulsesDragonCommand();
    // The role-colour getters likewise share ColourPulsesCommand and differ in bound function.
    ColourPulsesCommand& GetColourPulsesCarrierToneCommand();
    ColourPulsesCommand& GetColourPulsesGapCommand();
    ColourPulsesCommand& GetColourPulsesDataStartMarkCommand();
    ColourPulsesCommand& GetColourPulsesDataEndMarkCommand();
    ColourPulsesSpecialColourCommand& GetColourPulsesSpecialColourCommand();
    ColourPulsesForAComputerCommand& GetCouplePulsesAtom300Command();
    ColourPulsesForAComputerCommand& GetCouplePulsesAtom1200Command();
    ColourPulsesForAComputerCommand& GetCouplePulsesBBC1200Command();
    ColourPulsesForAComputerCommand& GetCouplePulsesKCSCommand();
    ColourPulsesForAComputerCommand& GetCouplePulsesMSXCommand();
    // Save and load return the same class, so the type alone does not tell them apart.
    PulsesFileCommand& GetSavePointColoursCommand();
    PulsesFileCommand& GetLoadPointColoursCommand();
    TZXFileOpenCommand& GetTZXFileOpenCommand();
    TZXFileCloseCommand& GetTZXFileCloseCommand();
    // The TZX writers are grouped by class: simple-block, range-using and string-using.
    TZXFileWriteSimpleBlockCommand& GetWriteStopTheTapeCommand();
    TZXFileWriteSimpleBlockCommand& GetWriteStop48KCommand();
    TZXFileWriteSimpleBlockCommand& GetWriteHighSignalLevelCommand();
    TZXFileWriteSimpleBlockCommand& GetWriteLowSignalLevelCommand();
    TZXFileWriteUsingRangeCommand& GetWriteGapCommand();
    TZXFileWriteUsingRangeCommand& GetWritePureDataCommand();
    TZXFileWriteUsingRangeCommand& GetWriteBlock11Command();
    TZXFileWriteUsingRangeCommand& GetWriteSequenceOfPulsesCommand();
    TZXFileWriteUsingRangeCommand& GetWritePureToneCommand();
    TZXFileWriteUsingStringCommand& GetWriteTextDescriptionCommand();
    RangeValuesSetCommand& GetRangeValuesSetCommand();
    TimeMaskEditChangeCommand& GetTimeMaskEditChangeCommand();
    GoToTimeCommand& GetGoToTimeCommand();
    PulsesChartTimeUpdateCommand& GetPulsesChartTimeUpdateCommand();
};

// Defined once in the .cpp file; every handler reaches the commands through this object.
extern CommandToFunctionLinks commandToFunctionLinks;

} // namespace Commands_ns
