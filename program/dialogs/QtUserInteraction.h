// The user interaction through Qt's message box, beep and dialogs.
#pragma once

#include "program/dialogs/UserInteraction.h"

class QtUserInteraction final : public UserInteraction {
public:
    // With messagesToStandardError, messages are written to standard error instead of a box.
    explicit QtUserInteraction(bool messagesToStandardError);

    void ShowMessage(const QString& text) override;
    void Beep() override;
    QString ChoosePulseFile() override;
    QStringList ChooseWAVFiles() override;
    QString ChooseTZXFile() override;
    bool ChooseColour(TColor& colour) override;

    // The environment variable that sends messages to standard error.
    static constexpr const char* messagesToStandardErrorVariable = "VELMARRA_MESSAGES_TO_STDERR";
    static bool MessagesToStandardErrorRequested();

private:
    bool messagesToStandardError;
};
