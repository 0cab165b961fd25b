/*
 * Lets the user pick a colour, starting from black, then colours the selected pulse range with it
 * while the window is disabled.
 */
#include "program/ColourPulsesSpecialColourCommand.h"

#include "program/TuserInterface.h"
#include "program/UserInteraction.h"

namespace Commands_ns {

namespace {

// The colour dialog starts at black.
constexpr TColor initialColour = 0x000000;

} // namespace

void ColourPulsesSpecialColourCommand::Execute()
{
    userInterface->setEnabled(false);
    TColor colour = initialColour;
    // The colour is passed by reference, so a chosen colour replaces black; on cancel the library
    // is not called.
    if (GetUserInteraction().ChooseColour(colour)) {
        function(userInterface->GetSelectedRange(), colour);
    }
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
