/*
 * Passes the chart's selected range to the library's block writer through the shared library-call
 * runner.
 */
#include "program/commands/TZXFileWriteUsingRangeCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void TZXFileWriteUsingRangeCommand::Execute()
{
    ExecuteLibraryCall([this] { return function(userInterface->GetSelectedRange()); });
}

} // namespace Commands_ns
