#include "program/CommandToFunctionLinks.h"

#include "program/CSWOrTAPFileOpenCommand.h"
#include "program/ImportsHandlerForUI.h"
#include "program/InitialFileOpenCommand.h"
#include "program/OpenWAVFilesCommand.h"
#include "program/PulsesChartTimeUpdateCommand.h"
#include "program/RangeValuesSetCommand.h"
#include "program/TZXFileCloseCommand.h"
#include "program/TZXFileOpenCommand.h"
#include "program/TZXFileWriteSimpleBlockCommand.h"
#include "program/TZXFileWriteUsingRangeCommand.h"
#include "program/TZXFileWriteUsingStringCommand.h"

namespace Commands_ns {

using ImportsAndExports_ns::importsHandler;

CommandToFunctionLinks commandToFunctionLinks;

CSWOrTAPFileOpenCommand& CommandToFunctionLinks::GetCSWOrTAPFileOpenCommand()
{
    static CSWOrTAPFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

InitialFileOpenCommand& CommandToFunctionLinks::GetInitialFileOpenCommand()
{
    static InitialFileOpenCommand command(importsHandler->FileInformationProcessFileOpeningFunction());
    return command;
}

RangeValuesSetCommand& CommandToFunctionLinks::GetRangeValuesSetCommand()
{
    static RangeValuesSetCommand command(importsHandler->GetTimeSpanFunction());
    return command;
}

PulsesChartTimeUpdateCommand& CommandToFunctionLinks::GetPulsesChartTimeUpdateCommand()
{
    static PulsesChartTimeUpdateCommand command(importsHandler->GetTimeBeforePointFunction());
    return command;
}

OpenWAVFilesCommand& CommandToFunctionLinks::GetOpenWAVFilesCommand()
{
    static OpenWAVFilesCommand command(importsHandler->CSWFileCreationCreateFunction());
    return command;
}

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

TZXFileWriteUsingStringCommand& CommandToFunctionLinks::GetWriteTextDescriptionCommand()
{
    static TZXFileWriteUsingStringCommand command(importsHandler->WriteTextDescriptionFunction());
    return command;
}

} // namespace Commands_ns
