// Opens the pulse file named on the command line while the main window is being built.
#pragma once

#include "program/commands/ExtentionsMixIn.h"
#include "program/commands/WCharArrayNonMemRetExMessageCommand.h"

#include <QString>

namespace Commands_ns {

class InitialFileOpenCommand final : public CommandPattern_ns::WCharArrayNonMemRetExMessageCommand,
                                     ExtentionsMixIn {
public:
    using WCharArrayNonMemRetExMessageCommand::WCharArrayNonMemRetExMessageCommand;

    // Without a file it only enables the open-file button and the window. Its errors are not
    // caught: they leave the window's construction.
    void Execute() override;

    // Every argument after the program's own, joined by single blanks.
    static QString GetCommandLineFilePath();
};

} // namespace Commands_ns
