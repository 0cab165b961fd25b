/*
 * Calls the library's parameterless point-colour function through the shared library-call runner.
 */
#include "program/commands/PulsesFileCommand.h"

namespace Commands_ns {

void PulsesFileCommand::Execute()
{
    ExecuteLibraryCall([this] { return function(); });
}

} // namespace Commands_ns
