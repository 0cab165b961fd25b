#include "program/commands/GoToTimeCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void GoToTimeCommand::Execute()
{
    userInterface->setEnabled(false);
    // A time beyond the file leaves the point at 0.
    std::uint32_t point = 0;
    function(userInterface->GetGoToTime(), point);
    userInterface->pulsesChart->SetPage(PagedBarChart::PageOfBar(point));
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
