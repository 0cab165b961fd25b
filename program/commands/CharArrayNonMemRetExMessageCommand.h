// A command whose library function takes a narrow text and answers a result text.
#pragma once

#include "program/commands/Command.h"

namespace CommandPattern_ns {

class CharArrayNonMemRetExMessageCommand : public Command {
public:
    using Function = const char* (*)(const char*);

    explicit CharArrayNonMemRetExMessageCommand(Function function) : function(function) {}

protected:
    ~CharArrayNonMemRetExMessageCommand() = default;

    Function function;
};

} // namespace CommandPattern_ns
