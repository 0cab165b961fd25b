#include "program/commands/TZXFileCloseCommand.h"

#include "program/window/TuserInterface.h"

#include <QPushButton>

namespace Commands_ns {

void TZXFileCloseCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        RaiseIfFailed(function());
    });
    userInterface->ShowTZXFileClosed();
    userInterface->setEnabled(true);
    userInterface->tZXOpenBitBtn->setFocus();
}

} // namespace Commands_ns
