// Mean lengths, frequencies and counts of the waves of a range, in one, two or three groups of
// wave lengths.
#pragma once

#include "file_information/WaveFromPulseConstIterator.h"
#include "frame/GlobalTypes.h"
#include "velmarra/exports.h"

#include <stdexcept>
#include <string>

namespace PulsesInformation_ns {

class MeanValueFinding : GlobalTypes_ns::copy_protected {
public:
    using PulseIteratorsPair = FileInformation_ns::FileInformation::PulseIteratorsPair;
    using WaveIteratorsPair = FileInformation_ns::FileInformation::WaveIteratorsPair;

    // Mean pulse length in samples; 0.0 for an empty range.
    virtual double FindMeanPulseLength(const PulseIteratorsPair& pulses) const = 0;

    // The operations below answer "" on success or the failure text, and write their records
    // (and baud figures) only on success. The chart variants check the range and send its
    // wave-length histogram to the program's chart; the others take ranges already checked.
    virtual std::string Find1WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                            MeanWaveValuesData& waves) const = 0;
    virtual std::string Find2WaveMeans(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                                       MeanWaveValuesData& longWaves) const = 0;
    // baudRate1200 counts a long wave as one bit and a short wave as half a bit; baudRate300 is
    // a quarter of it.
    virtual std::string Find2WaveMeansAndBaudRates(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                                                   MeanWaveValuesData& longWaves, double& baudRate300,
                                                   double& baudRate1200) const = 0;
    virtual std::string Find2WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                           MeanWaveValuesData& shortWaves,
                                                           MeanWaveValuesData& longWaves, double& baudRate300,
                                                           double& baudRate1200) const = 0;
    virtual std::string Find3WaveMeans(const WaveIteratorsPair& waves, MeanWaveValuesData& shortWaves,
                                       MeanWaveValuesData& mediumWaves, MeanWaveValuesData& longWaves) const = 0;
    virtual std::string Find3WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                           MeanWaveValuesData& shortWaves,
                                                           MeanWaveValuesData& mediumWaves,
                                                           MeanWaveValuesData& longWaves) const = 0;

protected:
    ~MeanValueFinding() = default;
};

extern MeanValueFinding* const meanValueFinding;

// For callers that let a failure propagate: the failure text of one of the operations above
// becomes a std::runtime_error; "" passes.
inline void ThrowIfFailed(const std::string& failure)
{
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

} // namespace PulsesInformation_ns
