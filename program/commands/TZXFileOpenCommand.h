// Creates a TZX file, or opens an existing one for appending, chosen in the TZX file dialog.
#pragma once

#include "program/commands/CharArrayNonMemRetExMessageCommand.h"

#include <string>

namespace Commands_ns {

class TZXFileOpenCommand final : public CommandPattern_ns::CharArrayNonMemRetExMessageCommand {
public:
    using CharArrayNonMemRetExMessageCommand::CharArrayNonMemRetExMessageCommand;

    void Execute() override;

private:
    // The chosen path in the file system's encoding; empty when the user cancels.
    static std::string ChooseTZXFile();
};

} // namespace Commands_ns
