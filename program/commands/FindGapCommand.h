// Searches from the next page for a pulse that has the gap colour.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/PulseSearchCommand.h"

namespace Commands_ns {

class FindGapCommand final : public PulseSearchCommand {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::FindGapColouredPulseFromPointFunctionType;

    explicit FindGapCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
