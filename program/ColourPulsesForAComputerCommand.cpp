#include "program/ColourPulsesForAComputerCommand.h"

#include "program/TuserInterface.h"

#include <string>

namespace Commands_ns {

void ColourPulsesForAComputerCommand::Execute()
{
    userInterface->setEnabled(false);
    RunGuarded([this] {
        // What was decoded before a failure stays coloured.
        const std::string result = function(userInterface->GetSelectedRange());
        if (!result.empty()) {
            throw Exception(result);
        }
    });
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
