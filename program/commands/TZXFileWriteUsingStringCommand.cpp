#include "program/commands/TZXFileWriteUsingStringCommand.h"

#include "frame/TypeConversion.h"
#include "program/window/TuserInterface.h"

#include <QLineEdit>

namespace Commands_ns {

void TZXFileWriteUsingStringCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        // The description goes into the file one byte per character.
        const std::string text =
            TypeConversion_ns::NarrowString(userInterface->tZXTextDescriptionEdit->text().toStdU16String());
        RaiseIfFailed(function(text.c_str()));
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
