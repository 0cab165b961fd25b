// Finds the mean values of three wave lengths, and shows the histogram of the selected range.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"
#include "program/commands/UpdateDisplayMixIn.h"

namespace Commands_ns {

class Calculate3WaveMeansCommand final : public CommandPattern_ns::Command, UpdateDisplayMixIn {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::Find3WaveMeansAndFillAnalysisChartFunctionType;

    explicit Calculate3WaveMeansCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
