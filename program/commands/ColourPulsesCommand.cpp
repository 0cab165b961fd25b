/*
 * Calls the bound colouring function on the selected range, with the main window disabled
 * meanwhile.
 */
#include "program/commands/ColourPulsesCommand.h"

#include "program/window/TuserInterface.h"

namespace Commands_ns {

void ColourPulsesCommand::Execute()
{
    userInterface->setEnabled(false);
    function(userInterface->GetSelectedRange());
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
