// Closes the open TZX file.
#pragma once

#include "program/commands/NonMemRetExMessageCommand.h"

namespace Commands_ns {

class TZXFileCloseCommand final : public CommandPattern_ns::NonMemRetExMessageCommand {
public:
    using NonMemRetExMessageCommand::NonMemRetExMessageCommand;

    void Execute() override;
};

} // namespace Commands_ns
