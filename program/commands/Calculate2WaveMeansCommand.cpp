/*
 * Runs the two-wave search over the selected range, filling short and long wave means and two
 * baud-rate figures, then shows them all with the redrawn analysis chart.
 */
#include "program/commands/Calculate2WaveMeansCommand.h"

#include "program/window/NumberTexts.h"

#include <QLabel>

namespace Commands_ns {

void Calculate2WaveMeansCommand::Execute()
{
    userInterface->setEnabled(false);
    userInterface->ClearAnalysisDisplay();
    PulsesInformation_ns::MeanWaveValuesData shortWaves{};
    PulsesInformation_ns::MeanWaveValuesData longWaves{};
    // Zeroed, like the means above, so the labels show a defined value even if the function writes
    // none.
    double kcsBaudRate = 0.0;
    double acornBaudRate = 0.0;
    RunAnalysis(
        [&] { return function(userInterface->GetSelectedRange(), shortWaves, longWaves, kcsBaudRate, acornBaudRate); },
        &TuserInterface::ShowTwoWaveMeansNotFound);
    UpdateAnalysisChartDisplay();
    ShowShortWaveMeans(shortWaves);
    ShowLongWaveMeans(longWaves);
    userInterface->baudRate300Label->setText(FloatToStr(kcsBaudRate));
    userInterface->baudRate1200Label->setText(FloatToStr(acornBaudRate));
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
