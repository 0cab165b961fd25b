// A command whose library function takes a wide text and answers a result text.
#pragma once

#include "program/commands/Command.h"

namespace CommandPattern_ns {

class WCharArrayNonMemRetExMessageCommand : public Command {
public:
    using Function = const char* (*)(const char16_t*);

    explicit WCharArrayNonMemRetExMessageCommand(Function function) : function(function) {}

protected:
    ~WCharArrayNonMemRetExMessageCommand() = default;

    Function function;
};

} // namespace CommandPattern_ns
