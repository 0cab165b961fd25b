#include "program/PulsesFileCommand.h"

#include "program/TuserInterface.h"

namespace Commands_ns {

void PulsesFileCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        const std::string result = CopyResult(function());
        if (!result.empty()) {
            throw Exception(result);
        }
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
