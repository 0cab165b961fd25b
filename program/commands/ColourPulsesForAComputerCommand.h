// Decodes the selected range as the tape format of one computer family, which colours its bits,
// marks and gaps.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class ColourPulsesForAComputerCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::CouplePulsesSpectrumFunctionType;

    explicit ColourPulsesForAComputerCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
