// Appends the text of the description edit to the open TZX file as a text description.
#pragma once

#include "program/commands/CharArrayNonMemRetExMessageCommand.h"

namespace Commands_ns {

class TZXFileWriteUsingStringCommand final : public CommandPattern_ns::CharArrayNonMemRetExMessageCommand {
public:
    using CharArrayNonMemRetExMessageCommand::CharArrayNonMemRetExMessageCommand;

    void Execute() override;
};

} // namespace Commands_ns
