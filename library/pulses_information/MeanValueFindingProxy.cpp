// The program's wave analyses.
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "frame/ResultMessage.h"
#include "pulses_information/MeanValueFinding.h"
#include "velmarra/exports.h"

namespace PulsesInformation_ns::MeanValueFindingProxy {

using FileInformation_ns::GetCheckedPulsesRangeIterators;
using ImportsAndExports_ns::AnswerWithResultText;

// The exported range is turned into checked iterators inside the lambda, so that conversion runs
// within AnswerWithResultText's call rather than before it. The std::string result goes to
// AnswerWithResultText, which answers with a C string.
const char* Find1WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range, MeanWaveValuesData& waves)
{
    return AnswerWithResultText([&] {
        return meanValueFinding->Find1WaveMeansAndFillAnalysisChart(GetCheckedPulsesRangeIterators(range), waves);
    });
}

// kcsBaudRate receives the interface's baudRate300 and acornBaudRate its baudRate1200, in that
// order. Capturing by reference lets the results reach the caller.
const char* Find2WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range, MeanWaveValuesData& shortWaves,
                                               MeanWaveValuesData& longWaves, double& kcsBaudRate,
                                               double& acornBaudRate)
{
    return AnswerWithResultText([&] {
        return meanValueFinding->Find2WaveMeansAndFillAnalysisChart(GetCheckedPulsesRangeIterators(range), shortWaves,
                                                                    longWaves, kcsBaudRate, acornBaudRate);
    });
}

// Follows the same pattern with three records and no baud rates.
const char* Find3WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range, MeanWaveValuesData& shortWaves,
                                               MeanWaveValuesData& mediumWaves, MeanWaveValuesData& longWaves)
{
    return AnswerWithResultText([&] {
        return meanValueFinding->Find3WaveMeansAndFillAnalysisChart(GetCheckedPulsesRangeIterators(range), shortWaves,
                                                                    mediumWaves, longWaves);
    });
}

} // namespace PulsesInformation_ns::MeanValueFindingProxy
