#include "program/commands/ColourPulsesForAComputerCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void ColourPulsesForAComputerCommand::Execute()
{
    // What was decoded before a failure stays coloured.
    ExecuteLibraryCall([this] { return function(userInterface->GetSelectedRange()); });
}

} // namespace Commands_ns
