// Finds the mean values of one wave length, in the short-wave labels, and shows the histogram of the selected range.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"
#include "program/commands/UpdateDisplayMixIn.h"

namespace Commands_ns {

class Calculate1WaveMeansCommand final : public CommandPattern_ns::Command, UpdateDisplayMixIn {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::Find1WaveMeansAndFillAnalysisChartFunctionType;

    explicit Calculate1WaveMeansCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
