/*
 * Asks the user for a colour, starting from the last one kept, and only on confirmation stores it
 * and colours the selected range.
 */
#include "program/commands/ColourPulsesSpecialColourCommand.h"

#include "program/dialogs/UserInteraction.h"
#include "program/window/TuserInterface.h"

namespace Commands_ns {

void ColourPulsesSpecialColourCommand::Execute()
{
    userInterface->setEnabled(false);
    TColor colour = userInterface->specialColorDialogColour;
    if (GetUserInteraction().ChooseColour(colour)) {
        userInterface->specialColorDialogColour = colour;
        function(userInterface->GetSelectedRange(), colour);
    }
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
