/*
 * Holds the out-of-line body of the shared library-call step that commands use.
 */
#include "program/commands/Command.h"

#include "program/window/TuserInterface.h"

namespace CommandPattern_ns {

void Command::ExecuteLibraryCall(const std::function<const char*()>& call, const std::function<void()>& showResult)
{
    userInterface->setEnabled(false);
    RunConvertingStandardErrors([&] { RaiseIfFailed(call()); });
    // An empty std::function, the default argument, is skipped; calling it would throw
    // std::bad_function_call.
    if (showResult) {
        showResult();
    }
    userInterface->setEnabled(true);
}

} // namespace CommandPattern_ns
