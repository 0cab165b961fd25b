// Opens a pulse file that the user chooses in the open-file dialog.
#pragma once

#include "program/commands/ExtentionsMixIn.h"
#include "program/commands/WCharArrayNonMemRetExMessageCommand.h"

#include <QString>

namespace Commands_ns {

class CSWOrTAPFileOpenCommand final : public CommandPattern_ns::WCharArrayNonMemRetExMessageCommand,
                                      ExtentionsMixIn {
public:
    using WCharArrayNonMemRetExMessageCommand::WCharArrayNonMemRetExMessageCommand;

    void Execute() override;

private:
    // The chosen path, with the window reset for it; empty when the user cancels.
    QString ChooseInputFile();
};

} // namespace Commands_ns
