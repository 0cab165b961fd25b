// Appends a block that needs no input to the open TZX file: stop the tape, stop the tape if in
// 48K mode, or a signal level.
#pragma once

#include "program/commands/NonMemRetExMessageCommand.h"

namespace Commands_ns {

class TZXFileWriteSimpleBlockCommand final : public CommandPattern_ns::NonMemRetExMessageCommand {
public:
    using NonMemRetExMessageCommand::NonMemRetExMessageCommand;

    void Execute() override;
};

} // namespace Commands_ns
