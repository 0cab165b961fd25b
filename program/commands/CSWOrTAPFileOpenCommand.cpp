/*
 * Lets the user pick a pulse file, then opens and shows it through the bound library function,
 * with the main window disabled meanwhile.
 */
#include "program/commands/CSWOrTAPFileOpenCommand.h"

#include "program/commands/OpenAndShowFile.h"
#include "program/dialogs/UserInteraction.h"
#include "program/window/TuserInterface.h"

namespace Commands_ns {

QString CSWOrTAPFileOpenCommand::ChooseInputFile()
{
    const QString path = GetUserInteraction().ChoosePulseFile();
    // Only a real choice resets the display, so cancelling leaves the current file shown.
    if (!path.isEmpty()) {
        userInterface->ResetDisplayForNewFile();
    }
    return path;
}

void CSWOrTAPFileOpenCommand::Execute()
{
    userInterface->setEnabled(false);
    RunConvertingStandardErrors([this] {
        const QString path = ChooseInputFile();
        if (path.isEmpty()) {
            return;
        }
        OpenAndShowFile(function, path);
    });
    userInterface->setEnabled(true);
    userInterface->FocusOpenFileButton();
}

} // namespace Commands_ns
