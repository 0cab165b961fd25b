#include "program/PulsesFileCommand.h"

#include "program/TuserInterface.h"

#include <string>

namespace Commands_ns {

void PulsesFileCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        const std::string result = function();
        if (!result.empty()) {
            throw Exception(result);
        }
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
