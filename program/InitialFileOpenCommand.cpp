/*
 * Opens the pulse file named on the command line at start-up, or only enables the window when no
 * file is named.
 */
#include "program/InitialFileOpenCommand.h"

#include "program/TuserInterface.h"
#include "program/UserInteraction.h"

#include <QPushButton>

namespace Commands_ns {

QString InitialFileOpenCommand::GetCommandLineFilePath()
{
    // Joins every argument after the program's name with single spaces, so a path split at a space
    // comes back whole: [prog, My, tape.csw] gives "My tape.csw".
    return userInterface->GetCommandLineArguments().mid(1).join(QLatin1Char(' '));
}

void InitialFileOpenCommand::Execute()
{
    // With only the program's name, nothing is opened; only the open button and the window are
    // enabled.
    if (userInterface->GetCommandLineArguments().size() < 2) {
        userInterface->openCSWOrTAPFileButton->setEnabled(true);
        userInterface->setEnabled(true);
        return;
    }
    const QString path = GetCommandLineFilePath();
    const std::string result = CopyResult(function(WideText(path)));
    if (!result.empty()) {
        userInterface->HideFileSummary();
        userInterface->ClearPulsesChart();
        throw Exception(result);
    }
    GetUserInteraction().Beep();
    userInterface->ShowOpenedFile(IsTAPExtention(GetExtention(GetCommandLineFilePath())));
}

} // namespace Commands_ns
