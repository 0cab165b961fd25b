// Shows the page of the pulse chart that holds the pulse playing at the time in the go-to-time edit.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class GoToTimeCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::FindPointAtTimeFunctionType;

    explicit GoToTimeCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
