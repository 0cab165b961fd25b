// Shows the time at which the first pulse of the pulse chart's page starts.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class PulsesChartTimeUpdateCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::GetTimeBeforePointFunctionType;

    explicit PulsesChartTimeUpdateCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
