#include "program/commands/PulsesFileCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void PulsesFileCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] { RaiseIfFailed(function()); });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
