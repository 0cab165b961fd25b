// Appends a block built from the selected range of points to the open TZX file: a gap, a pure
// tone, a sequence of pulses, pure data or turbo-speed data.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class TZXFileWriteUsingRangeCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::WriteGapFunctionType;

    explicit TZXFileWriteUsingRangeCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
