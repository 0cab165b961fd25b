// Messages, the beep and the dialogs that ask the user something. The program uses them only
// through this interface, so that tests can answer in the user's place.
#pragma once

#include "velmarra/exports.h"

#include <QString>
#include <QStringList>

class UserInteraction {
public:
    // Shows a message with one OK button and waits for it.
    virtual void ShowMessage(const QString& text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
    // A CSW or TAP file to open; empty when the user cancels.
    virtual QString ChoosePulseFile() = 0;
    // WAV files to convert, in the dialog's order; empty when the user cancels.
    virtual QStringList ChooseWAVFiles() = 0;
    // A TZX file to create or append to; empty when the user cancels.
    virtual QString ChooseTZXFile() = 0;
    // A colour; false when the user cancels.
    virtual bool ChooseColour(TColor& colour) = 0;

protected:
    ~UserInteraction() = default;
};

// The interaction in use; set by the program's entry, or by a test.
UserInteraction& GetUserInteraction();
void SetUserInteraction(UserInteraction* interaction);
