/*
 * Builds the wave-length histogram of a range and turns it into mean records for one, two or three
 * groups of wave lengths. The two- and three-group paths ask FindCentresOfZeroedSections for
 * boundary bins, total each group with SumWaveGroup and reject any group with no waves before
 * writing a record. The two-group path also turns the group totals into baud rates. Exceptions
 * from range checks, histogram building or the search are caught and returned as their text.
 * meanValueFinding points at the one file-scope instance.
 */
#include "pulses_information/MeanValueFindingImplementation.h"

#include "file_information/GetTStatesPerSample.h"
#include "pulses_information/LengthSums.h"
#include "pulses_information/PulseQuerying.h"

#include <exception>
#include <initializer_list>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;

// The single instance behind the exported meanValueFinding pointer.
MeanValueFindingImplementation meanValueFindingObject;

// The figures of a Kansas City Standard style signal, where a long wave carries one bit and a
// short wave half a bit.
class KCSBaudRate : GlobalTypes_ns::copy_protected {
public:
    // Each wave adds its share of bits, and each group adds its total length in samples. For
    // example, 100 short waves at 0.5 and 50 long waves at 1.0 give 100 bits.
    void Add(const WaveGroupTotals& group, double bitsPerWave)
    {
        totalSamples += group.totalLength;
        totalBits = static_cast<double>(group.waveCount) * bitsPerWave + totalBits;
    }

    // Samples per bit is totalSamples / totalBits, and the sampling rate divided by that gives
    // bits per second. For example, 3675 samples over 100 bits at 44100 Hz is 36.75 samples a bit,
    // which gives 1200.
    double BitsPerSecond() const
    {
        return fileInformation->GetSamplingRate() / (static_cast<double>(totalSamples) / totalBits);
    }

private:
    // Summed over all added groups in 64 bits, like the group totals.
    std::int64_t totalSamples = 0;
    // Fractional because short waves count as half a bit.
    double totalBits = 0.0;
};

// A group that the smoothing placed but that holds no wave has no mean: the groups count as
// not found.
bool AnyGroupIsEmpty(std::initializer_list<WaveGroupTotals> groups)
{
    // Stops at the first group with no waves; a list with no groups gives false.
    for (const auto& group : groups) {
        if (group.waveCount == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// The interface pointer through which callers reach the single implementation object.
MeanValueFinding* const meanValueFinding = &meanValueFindingObject;

void MeanValueFindingImplementation::FillMeanWaveValues(const WaveGroupTotals& group, MeanWaveValuesData& record)
{
    // The mean is taken in long double from the 64-bit total. It relies on the group holding at
    // least one wave, as the header requires.
    const long double mean = static_cast<long double>(group.totalLength) / group.waveCount;
    // The record is filled in a local and copied in one assignment at the end.
    MeanWaveValuesData values;
    // Frequency is the sampling rate divided by the mean length. For example, 44100 / 36.75 gives
    // 1200 Hz.
    values.frequency = static_cast<double>(fileInformation->GetSamplingRate() / mean);
    values.lengthInSamples = static_cast<double>(mean);
    // The low 16 bits of the rounded value.
    values.tStates = static_cast<std::uint16_t>(
        static_cast<std::int64_t>(mean * FileInformation_ns::GetTStatesPerSample() + 0.5L));
    // The wave count is narrowed to 32 bits for the record.
    values.quantity = static_cast<std::uint32_t>(group.waveCount);
    record = values;
}

double MeanValueFindingImplementation::FindMeanPulseLength(const PulseIteratorsPair& pulses) const
{
    // A reversed range gives a negative difference and an empty range gives zero; both return 0.0
    // before any sum is taken.
    const auto count = pulses.second - pulses.first;
    if (count <= 0) {
        return 0.0;
    }
    // The mean is the 64-bit total divided by the pulse count, done in double.
    return static_cast<double>(SumPulseLengthsInFull(pulses.first, pulses.second)) / static_cast<double>(count);
}

std::string MeanValueFindingImplementation::Find1WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                                                MeanWaveValuesData& waves) const
{
    try {
        // The range is checked first; a failure throws and comes back through the catch as text,
        // with waves left unwritten.
        pulseQuerying->CheckPulsesRange(pulses.first, pulses.second);
        const auto waveRange = fileInformation->MakeWaveIterators(pulses);
        const WaveLengthCounts histogram(waveRange.first, waveRange.second);
        histogram.FillAnalysisChart();
        // With one group there is no boundary search: the whole histogram, begin to end, is a
        // single group.
        FillMeanWaveValues(SumWaveGroup(histogram, histogram.counts.begin(), histogram.counts.end()), waves);
        return "";
    } catch (const std::exception& error) {
        // Every failure in this function, whether range, histogram or chart, becomes its text
        // here.
        return error.what();
    }
}

std::string MeanValueFindingImplementation::Find2WaveMeans(const WaveIteratorsPair& waves,
                                                           MeanWaveValuesData& shortWaves,
                                                           MeanWaveValuesData& longWaves) const
{
    // This variant reports no baud rates, so locals take the figures that FindTwoGroups writes.
    double baudRate300 = 0.0;
    double baudRate1200 = 0.0;
    return FindTwoGroups(waves, shortWaves, longWaves, baudRate300, baudRate1200, false);
}

std::string MeanValueFindingImplementation::Find2WaveMeansAndBaudRates(const WaveIteratorsPair& waves,
                                                                       MeanWaveValuesData& shortWaves,
                                                                       MeanWaveValuesData& longWaves,
                                                                       double& baudRate300, double& baudRate1200) const
{
    // The same shared path as Find2WaveMeans, with the caller's baud outputs and no chart.
    return FindTwoGroups(waves, shortWaves, longWaves, baudRate300, baudRate1200, false);
}

std::string MeanValueFindingImplementation::Find2WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                                               MeanWaveValuesData& shortWaves,
                                                                               MeanWaveValuesData& longWaves,
                                                                               double& baudRate300,
                                                                               double& baudRate1200) const
{
    try {
        // FindTwoGroups takes wave iterators and does no range check of its own, so the pulses are
        // checked here before conversion.
        pulseQuerying->CheckPulsesRange(pulses.first, pulses.second);
    } catch (const std::exception& error) {
        return error.what();
    }
    return FindTwoGroups(fileInformation->MakeWaveIterators(pulses), shortWaves, longWaves, baudRate300,
                         baudRate1200, true);
}

std::string MeanValueFindingImplementation::Find3WaveMeans(const WaveIteratorsPair& waves,
                                                           MeanWaveValuesData& shortWaves,
                                                           MeanWaveValuesData& mediumWaves,
                                                           MeanWaveValuesData& longWaves) const
{
    // The plain three-group variant shares FindThreeGroups with the chart one and passes false for
    // the chart.
    return FindThreeGroups(waves, shortWaves, mediumWaves, longWaves, false);
}

std::string MeanValueFindingImplementation::Find3WaveMeansAndFillAnalysisChart(const PulseIteratorsPair& pulses,
                                                                               MeanWaveValuesData& shortWaves,
                                                                               MeanWaveValuesData& mediumWaves,
                                                                               MeanWaveValuesData& longWaves) const
{
    try {
        pulseQuerying->CheckPulsesRange(pulses.first, pulses.second);
    } catch (const std::exception& error) {
        return error.what();
    }
    // The range was checked above, so only its conversion to waves happens here.
    return FindThreeGroups(fileInformation->MakeWaveIterators(pulses), shortWaves, mediumWaves, longWaves, true);
}

std::string MeanValueFindingImplementation::FindTwoGroups(const WaveIteratorsPair& waves,
                                                          MeanWaveValuesData& shortWaves,
                                                          MeanWaveValuesData& longWaves, double& baudRate300,
                                                          double& baudRate1200, bool fillChart) const
{
    try {
        // The histogram is a local; the search and the group sums only read it.
        const WaveLengthCounts histogram(waves.first, waves.second);
        if (fillChart) {
            histogram.FillAnalysisChart();
        }
        WaveLengthCounts::CountsIterator centre;
        // The single-centre overload of FindCentresOfZeroedSections returns true when no boundary
        // is found.
        if (FindCentresOfZeroedSections(histogram, centre)) {
            return twoWaveLengthsNotFoundMessage;
        }
        // The long group starts one bin past centre. The three-group split instead starts its
        // medium group at firstCentre itself.
        const auto shortGroup = SumWaveGroup(histogram, histogram.counts.begin(), centre);
        const auto longGroup = SumWaveGroup(histogram, centre + 1, histogram.counts.end());
        // The search can place a boundary that leaves one side without waves; that counts as not
        // found, and nothing has been written yet.
        if (AnyGroupIsEmpty({shortGroup, longGroup})) {
            return twoWaveLengthsNotFoundMessage;
        }
        KCSBaudRate baudRate;
        // Kansas City Standard weights: a short wave is half a bit and a long wave is a whole bit.
        baudRate.Add(shortGroup, 0.5);
        baudRate.Add(longGroup, 1.0);
        // The records and baud rates are written only after both the search and the empty-group
        // check have passed.
        FillMeanWaveValues(shortGroup, shortWaves);
        FillMeanWaveValues(longGroup, longWaves);
        baudRate1200 = baudRate.BitsPerSecond();
        // The lower rate is a quarter of the higher one: 1200 gives 300.
        baudRate300 = baudRate1200 * 0.25;
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string MeanValueFindingImplementation::FindThreeGroups(const WaveIteratorsPair& waves,
                                                            MeanWaveValuesData& shortWaves,
                                                            MeanWaveValuesData& mediumWaves,
                                                            MeanWaveValuesData& longWaves, bool fillChart) const
{
    try {
        const WaveLengthCounts histogram(waves.first, waves.second);
        if (fillChart) {
            histogram.FillAnalysisChart();
        }
        // Two boundaries split the histogram into short, medium and long groups.
        WaveLengthCounts::CountsIterator firstCentre;
        WaveLengthCounts::CountsIterator secondCentre;
        if (FindCentresOfZeroedSections(histogram, firstCentre, secondCentre)) {
            return threeWaveLengthsNotFoundMessage;
        }
        // The groups are [begin, firstCentre), [firstCentre, secondCentre) and [secondCentre, end)
        // as iterator ranges.
        const auto shortGroup = SumWaveGroup(histogram, histogram.counts.begin(), firstCentre);
        const auto mediumGroup = SumWaveGroup(histogram, firstCentre, secondCentre);
        const auto longGroup = SumWaveGroup(histogram, secondCentre, histogram.counts.end());
        // Any of the three groups being empty rejects the split, as in the two-group path.
        if (AnyGroupIsEmpty({shortGroup, mediumGroup, longGroup})) {
            return threeWaveLengthsNotFoundMessage;
        }
        FillMeanWaveValues(shortGroup, shortWaves);
        FillMeanWaveValues(mediumGroup, mediumWaves);
        FillMeanWaveValues(longGroup, longWaves);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace PulsesInformation_ns
