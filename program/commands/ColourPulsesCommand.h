// Colours the selected range in one role colour (carrier tone, gap, data start or end mark, row of pulses).
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class ColourPulsesCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::ColourPulsesCarrierToneFunctionType;

    explicit ColourPulsesCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
