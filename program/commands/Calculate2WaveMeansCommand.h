// Finds the mean values of two wave lengths, with the baud-rate figures, and shows the histogram of the selected range.
#pragma once

#include "program/binding/ImportsHandlerForUI.h"
#include "program/commands/Command.h"
#include "program/commands/UpdateDisplayMixIn.h"

namespace Commands_ns {

class Calculate2WaveMeansCommand final : public CommandPattern_ns::Command, UpdateDisplayMixIn {
public:
    using Function = ImportsAndExports_ns::ImportsHandlerForUI::Find2WaveMeansAndFillAnalysisChartFunctionType;

    explicit Calculate2WaveMeansCommand(Function function) : function(function) {}

    void Execute() override;

private:
    Function function;
};

} // namespace Commands_ns
