/*
 * Clears the analysis display and runs the one-wave search over the selected range into waves,
 * then redraws the analysis chart and shows the short-wave means.
 */
#include "program/commands/Calculate1WaveMeansCommand.h"

namespace Commands_ns {

void Calculate1WaveMeansCommand::Execute()
{
    userInterface->setEnabled(false);
    userInterface->ClearAnalysisDisplay();
    PulsesInformation_ns::MeanWaveValuesData waves{};
    RunAnalysis([&] { return function(userInterface->GetSelectedRange(), waves); },
                &TuserInterface::ShowShortWaveNotFound);
    UpdateAnalysisChartDisplay();
    ShowShortWaveMeans(waves);
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
