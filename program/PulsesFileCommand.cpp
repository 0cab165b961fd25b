/*
 * Runs a library function that takes no argument while the window is disabled, and raises its
 * failure text as an error.
 */
#include "program/PulsesFileCommand.h"

#include "program/TuserInterface.h"

namespace Commands_ns {

void PulsesFileCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] { RaiseIfFailed(function()); });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
