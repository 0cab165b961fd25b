// Saves the colours of all points to the point-colours file beside the pulse file, or loads them back.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class PulsesFileCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::SavePointColoursFunctionType;

    explicit PulsesFileCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
