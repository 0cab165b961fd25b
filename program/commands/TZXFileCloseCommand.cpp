/*
 * Closes the TZX file through the library, shows it as closed only on success, and then moves the
 * focus to the TZX open button.
 */
#include "program/commands/TZXFileCloseCommand.h"

#include "program/window/TuserInterface.h"

#include <QPushButton>

namespace Commands_ns {

void TZXFileCloseCommand::Execute()
{
    ExecuteLibraryCall([this] { return function(); }, [] { userInterface->ShowTZXFileClosed(); });
    userInterface->tZXOpenBitBtn->setFocus();
}

} // namespace Commands_ns
