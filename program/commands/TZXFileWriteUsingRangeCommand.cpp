#include "program/commands/TZXFileWriteUsingRangeCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void TZXFileWriteUsingRangeCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        RaiseIfFailed(function(userInterface->GetSelectedRange()));
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
