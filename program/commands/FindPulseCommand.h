// Searches from the next page for a pulse whose length lies outside the search bounds.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/PulseSearchCommand.h"

namespace Commands_ns {

class FindPulseCommand final : public PulseSearchCommand {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::FindPulseFromPointFunctionType;

    explicit FindPulseCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
