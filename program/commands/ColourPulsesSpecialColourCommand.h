// Colours the selected range in a colour that the user chooses; a cancelled choice changes nothing.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"

namespace Commands_ns {

class ColourPulsesSpecialColourCommand final : public CommandPattern_ns::Command {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::ColourPulsesSpecialColourFunctionType;

    explicit ColourPulsesSpecialColourCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
