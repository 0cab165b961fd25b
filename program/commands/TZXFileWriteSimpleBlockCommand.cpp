#include "program/commands/TZXFileWriteSimpleBlockCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void TZXFileWriteSimpleBlockCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        RaiseIfFailed(function());
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
