#include "program/commands/ColourPulsesForAComputerCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void ColourPulsesForAComputerCommand::Execute()
{
    userInterface->setEnabled(false);
    // What was decoded before a failure stays coloured.
    RunGuarded([this] { RaiseIfFailed(function(userInterface->GetSelectedRange())); });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
