#include "program/CommandToFunctionLinks.h"

#include "program/CSWOrTAPFileOpenCommand.h"
#include "program/ImportsHandlerForUI.h"
#include "program/InitialFileOpenCommand.h"
#include "program/PulsesChartTimeUpdateCommand.h"
#include "program/RangeValuesSetCommand.h"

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

} // namespace Commands_ns
