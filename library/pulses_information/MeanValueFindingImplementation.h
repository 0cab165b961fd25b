/*
 * Declares the concrete MeanValueFinding and the two failure texts it returns when the groups of
 * wave lengths cannot be told apart. The chart variants of the public overrides check the pulse
 * range, convert it to wave iterators and then share FindTwoGroups or FindThreeGroups with the
 * plain variants, which differ only in the fillChart flag. FillMeanWaveValues is static and
 * public, so a group's totals can become a record without an instance.
 */
#pragma once

#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/WaveGroups.h"

namespace PulsesInformation_ns {

// These are returned as text, not thrown, when the search finds no boundary or a resulting group
// holds no waves.
inline constexpr const char* twoWaveLengthsNotFoundMessage = "2 distinct wave lengths not found";
inline constexpr const char* threeWaveLengthsNotFoundMessage = "3 distinct wave lengths not found";

// Final, and reached through the meanValueFinding pointer rather than constructed by callers.
class MeanValueFindingImplementation final : public MeanValueFinding {
public:
    double FindMeanPulseLength(const PulseIteratorsPair& pulses) const override;
    std::string Find1WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                   MeanWaveValuesData& waves) const override;
    std::string Find2WaveMeans(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                               MeanWaveValuesData& longWaves) const override;
    std::string Find2WaveMeansAndBaudRates(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                                           MeanWaveValuesData& longWaves, double& baudRate300,
                                           double& baudRate1200) const override;
    std::string Find2WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses, MeanWaveValuesData& shortWaves,
                                                   MeanWaveValuesData& longWaves, double& baudRate300,
                                                   double& baudRate1200) const override;
    std::string Find3WaveMeans(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                               MeanWaveValuesData& mediumWaves, MeanWaveValuesData& longWaves) const override;
    std::string Find3WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses, MeanWaveValuesData& shortWaves,
                                                   MeanWaveValuesData& mediumWaves,
                                                   MeanWaveValuesData& longWaves) const override;

    // The record of a group that holds at least one wave.
    static void FillMeanWaveValues(const WaveGroupTotals& group, MeanWaveValuesData& record);

private:
    // With fillChart true, the histogram goes to the chart before the search, so the chart is
    // filled even when the groups are not found.
    std::string FindTwoGroups(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                              MeanWaveValuesData& longWaves, double& baudRate300, double& baudRate1200,
                              bool fillChart) const;
    // Follows the same order as FindTwoGroups but with two boundaries, three records and no baud
    // rates.
    std::string FindThreeGroups(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                                MeanWaveValuesData& mediumWaves, MeanWaveValuesData& longWaves, bool fillChart) const;
};

} // namespace PulsesInformation_ns
