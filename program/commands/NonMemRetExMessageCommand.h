// A command whose library function takes no argument and answers a result text.
#pragma once

#include "program/commands/Command.h"

namespace CommandPattern_ns {

class NonMemRetExMessageCommand : public Command {
public:
    using Function = const char* (*)();

    explicit NonMemRetExMessageCommand(Function function) : function(function) {}

protected:
    ~NonMemRetExMessageCommand() = default;

    Function function;
};

} // namespace CommandPattern_ns
