/*
 * Calls the library's parameterless block writer through the shared library-call runner.
 */
#include "program/commands/TZXFileWriteSimpleBlockCommand.h"

namespace Commands_ns {

void TZXFileWriteSimpleBlockCommand::Execute()
{
    ExecuteLibraryCall([this] { return function(); });
}

} // namespace Commands_ns
