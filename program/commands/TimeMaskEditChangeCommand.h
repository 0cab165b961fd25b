// Checks the go-to-time edit after every change: a time at or beyond the end of the file resets it.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class TimeMaskEditChangeCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::CheckTimeIsInRangeFunctionType;

    explicit TimeMaskEditChangeCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
