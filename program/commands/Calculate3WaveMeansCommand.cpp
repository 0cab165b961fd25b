/*
 * Runs the three-wave search over the selected range, filling short, medium and long wave means,
 * then redraws the analysis chart and shows all three.
 */
#include "program/commands/Calculate3WaveMeansCommand.h"

namespace Commands_ns {

void Calculate3WaveMeansCommand::Execute()
{
    userInterface->setEnabled(false);
    userInterface->ClearAnalysisDisplay();
    // Value-initialised with {} so each shown field is defined even if the function fills none.
    PulsesInformation_ns::MeanWaveValuesData shortWaves{};
    PulsesInformation_ns::MeanWaveValuesData mediumWaves{};
    PulsesInformation_ns::MeanWaveValuesData longWaves{};
    RunAnalysis([&] { return function(userInterface->GetSelectedRange(), shortWaves, mediumWaves, longWaves); },
                &TuserInterface::ShowThreeWaveMeansNotFound);
    UpdateAnalysisChartDisplay();
    ShowShortWaveMeans(shortWaves);
    ShowMediumWaveMeans(mediumWaves);
    ShowLongWaveMeans(longWaves);
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
