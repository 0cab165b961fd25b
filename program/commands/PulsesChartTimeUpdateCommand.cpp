/*
 * Asks the library for the seconds before the chart page's first point and shows them in the time
 * label in the viewing format. The window is disabled during the call.
 */
#include "program/commands/PulsesChartTimeUpdateCommand.h"

#include "frame/ConvertSecondsToViewingFormat.h"
#include "program/window/TuserInterface.h"

namespace Commands_ns {

void PulsesChartTimeUpdateCommand::Execute()
{
    userInterface->setEnabled(false);
    const double seconds = function(userInterface->GetFirstPointOfPage());
    userInterface->SetTimeLabel(
        QString::fromStdU16String(GlobalTypes_ns::ConvertSecondsToViewingFormat(seconds).GetText()));
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
