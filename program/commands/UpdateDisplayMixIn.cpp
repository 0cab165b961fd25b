/*
 * Writes wave statistics into the window. One helper fills a row of four labels, and the short,
 * medium and long entry points each hand it their own row of labels. The chart update sets the
 * analysis track bar's maximum and then enables navigation.
 */
#include "program/commands/UpdateDisplayMixIn.h"

#include "program/window/NumberTexts.h"

#include <QLabel>

namespace Commands_ns {

void UpdateDisplayMixIn::UpdateAnalysisChartDisplay()
{
    // The maximum is set first, so the navigation enabled next already has the new track-bar
    // range.
    userInterface->SetAnalysisTrackBarMaximum();
    userInterface->EnableAnalysisChartNavigation();
}

void UpdateDisplayMixIn::ShowShortWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves)
{
    ShowWaveMeans(waves, userInterface->meanFrequencyShortLabel, userInterface->meanLengthInSamplesShortLabel,
                  userInterface->meanTStatesShortLabel, userInterface->totalShortWaveLabel);
}

void UpdateDisplayMixIn::ShowMediumWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves)
{
    ShowWaveMeans(waves, userInterface->meanFrequencyMediumLabel, userInterface->meanLengthInSamplesMediumLabel,
                  userInterface->meanTStatesMediumLabel, userInterface->totalMediumWaveLabel);
}

void UpdateDisplayMixIn::ShowLongWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves)
{
    ShowWaveMeans(waves, userInterface->meanFrequencyLongLabel, userInterface->meanLengthInSamplesLongLabel,
                  userInterface->meanTStatesLongLabel, userInterface->totalLongWaveLabel);
}

void UpdateDisplayMixIn::ShowWaveMeans(const PulsesInformation_ns::MeanWaveValuesData& waves, QLabel* frequency,
                                       QLabel* lengthInSamples, QLabel* tStates, QLabel* quantity)
{
    // Frequency and length in samples go through FloatToStr, while T-states and quantity go
    // through QString::number.
    frequency->setText(FloatToStr(waves.frequency));
    lengthInSamples->setText(FloatToStr(waves.lengthInSamples));
    tStates->setText(QString::number(waves.tStates));
    quantity->setText(QString::number(waves.quantity));
}

} // namespace Commands_ns
