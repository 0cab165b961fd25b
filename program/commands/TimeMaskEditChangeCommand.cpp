/*
 * Asks the library whether the go-to time is out of range. A true answer puts the zero-time text
 * back in the edit and raises an error.
 */
#include "program/commands/TimeMaskEditChangeCommand.h"

#include "program/window/TuserInterface.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace Commands_ns {

namespace {

const char* const timeOutOfRangeMessage = "Go to time edit box value out of range";

} // namespace

void TimeMaskEditChangeCommand::Execute()
{
    userInterface->setEnabled(false);
    const double seconds = userInterface->GetGoToTime();
    // A true result means out of range; in that case the window is not enabled again here.
    if (function(seconds)) {
        {
            // The reset itself runs no check.
            const QSignalBlocker detached(userInterface->timeMaskEdit);
            userInterface->timeMaskEdit->setText(userInterface->GetZeroTimeText());
        }
        // Raised after the blocker has gone out of scope, so the edit's signals work again for the
        // next change.
        throw Exception(timeOutOfRangeMessage);
    }
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
