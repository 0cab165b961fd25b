#include "program/commands/TZXFileWriteUsingStringCommand.h"

#include "frame/TypeConversion.h"
#include "program/window/TuserInterface.h"

#include <QLineEdit>

namespace Commands_ns {

void TZXFileWriteUsingStringCommand::Execute()
{
    ExecuteLibraryCall([this] {
        // The description goes into the file one byte per character.
        const std::string text =
            TypeConversion_ns::NarrowString(userInterface->tZXTextDescriptionEdit->text().toStdU16String());
        return function(text.c_str());
    });
}

} // namespace Commands_ns
