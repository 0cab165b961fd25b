#include "program/commands/TZXFileOpenCommand.h"

#include "program/dialogs/UserInteraction.h"
#include "program/window/TuserInterface.h"

#include <QFile>

namespace Commands_ns {

std::string TZXFileOpenCommand::ChooseTZXFile()
{
    // The library opens the path as the bytes it is given, so it gets the file system's own
    // encoding of the name rather than one byte per character.
    return QFile::encodeName(GetUserInteraction().ChooseTZXFile()).toStdString();
}

void TZXFileOpenCommand::Execute()
{
    userInterface->setEnabled(false);
    bool opened = false;
    RunConvertingStandardErrors([&] {
        const std::string path = ChooseTZXFile();
        if (path.empty()) {
            return;
        }
        RaiseIfFailed(function(path.c_str()));
        opened = true;
    });
    // The close button takes the focus, which a disabled window refuses.
    userInterface->setEnabled(true);
    if (opened) {
        userInterface->ShowTZXFileOpen();
    }
}

} // namespace Commands_ns
