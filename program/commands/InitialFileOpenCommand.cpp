/*
 * Opens the pulse file named on the command line through the shared open-and-show steps. With no
 * file named, it only enables the open button and the window.
 */
#include "program/commands/InitialFileOpenCommand.h"

#include "program/commands/OpenAndShowFile.h"
#include "program/window/TuserInterface.h"

#include <QPushButton>

namespace Commands_ns {

QString InitialFileOpenCommand::GetCommandLineFilePath()
{
    // mid(1) drops the program's name, so the arguments a and b.csw become "a b.csw".
    return userInterface->GetCommandLineArguments().mid(1).join(QLatin1Char(' '));
}

void InitialFileOpenCommand::Execute()
{
    // A size below 2 means only the program's own name was given.
    if (userInterface->GetCommandLineArguments().size() < 2) {
        userInterface->openCSWOrTAPFileButton->setEnabled(true);
        userInterface->setEnabled(true);
        return;
    }
    OpenAndShowFile(function, GetCommandLineFilePath());
}

} // namespace Commands_ns
