/*
 * Implements the tape formats that carry one bit per wave. Coupling checks the range, then
 * requires that two wave groups can be found. It colours each wave, two pulses, with the next bit
 * colour and sends the runs through DecodedColourRuns, which sends nothing on failure. Analysis
 * finds the run of correctly ordered colours and requires gap colour from there to end. It then
 * finds the two wave means, sets them as pulseQuerying's expectation, reads the bytes and adds up
 * the pause. BitColourOrder fixes both the first colour and the stepping direction.
 */
#include "pulses_information/SpectrumCassettesImplementation.h"

#include "file_information/PointColourConstIterator.h"
#include "file_information/WaveFromPulseConstIterator.h"
#include "pulses_information/DataBlockTiming.h"
#include "pulses_information/DecodedColourRuns.h"
#include "pulses_information/LengthSums.h"
#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/PulseColourSetting.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseFinding.h"
#include "pulses_information/PulseQuerying.h"
#include "pulses_information/TimeQuerying.h"

#include <algorithm>
#include <stdexcept>

namespace PulsesInformation_ns::SpecificComputers_ns {

namespace {

using FileInformation_ns::fileInformation;
using PulseIterator = SpectrumCassettes::PulseIterator;

SpectrumCassettesImplementation spectrumCassettesObject;

// Colours of successive waves: the first, and the step to the next.
struct BitColourOrder {
    // The colour of the first wave of a data run.
    TColor first;
    // Forward or backward through the cycle, called on the shared pulseColourSetting.
    void (PulseColourSetting::*step)(TColor&) const;

    void Step(TColor& colour) const { (pulseColourSetting->*step)(colour); }
};

constexpr BitColourOrder bit0First{leastSignificantBitColour, &PulseColourSetting::StepBitColourForward};
constexpr BitColourOrder bit7First{mostSignificantBitColour, &PulseColourSetting::StepBitColourBackward};

// The two wave groups of the waves; throws the analysis's failure text.
void FindTwoWaveGroups(const FileInformation_ns::FileInformation::WaveIteratorsPair& waves,
                       MeanWaveValuesData& shortWaves, MeanWaveValuesData& longWaves)
{
    // ThrowIfFailed turns a failure text from the mean finding into an exception.
    ThrowIfFailed(meanValueFinding->Find2WaveMeans(waves, shortWaves, longWaves));
}

// The reading of one coloured data section.
class AnalyseDataPulses : GlobalTypes_ns::copy_protected {
public:
    // The outputs are held by reference and filled as Run proceeds, so a throw leaves them partly
    // written.
    AnalyseDataPulses(double startSeconds, PulseIterator begin, PulseIterator end, const BitColourOrder& order,
                      SpectrumDataAndGapSectionAnalysed& result, MeanWaveValuesData& shortWaves,
                      MeanWaveValuesData& longWaves)
        : startSeconds(startSeconds), begin(begin), end(end), order(order), result(result), shortWaves(shortWaves),
          longWaves(longWaves)
    {
    }

    void Run()
    {
        const PulseIterator dataEnd = FindDataRunEnd();
        // Each wave is two pulses, so 1000 pulses give 500 waves, bits, of data.
        const auto waves = static_cast<std::uint64_t>(dataEnd - begin) / 2;
        // waves × 0.125 is the byte count; above 16777215 bytes the block is refused.
        if (static_cast<double>(waves) * 0.125 > 16777215.0) {
            throw std::runtime_error(tooMuchDataMessage);
        }
        const auto dataWaves = fileInformation->MakeWaveIterators({begin, dataEnd});
        FindTwoWaveGroups(dataWaves, shortWaves, longWaves);
        // Example: 19 waves leave 19 % 8 = 3 bits in the last byte; 16 waves give a full 8.
        result.usedBitsInLastByte = static_cast<std::uint8_t>(waves % 8 == 0 ? 8 : waves % 8);
        // ReadBit depends on this expectation, so it must be set before the bytes are read. The
        // long mean is tested as the wave length and the short mean as the pulse length.
        pulseQuerying->SetExpectedLengths(shortWaves.lengthInSamples, longWaves.lengthInSamples);
        ReadBytes(dataWaves.first, waves);

        // The pause: what the recorded data outlasts the block, then the gap.
        startSeconds += DataTimingCorrectionSeconds(SumPulseLengthsInFull(begin, dataEnd), shortWaves, zeroBits,
                                                    longWaves, oneBits);
        // The gap lasts from the end of the data to end.
        startSeconds += timeQuerying->GetTimeOfPulses(dataEnd, end);
        result.pauseMilliseconds = GlobalTypes_ns::SecondsToMilliseconds(startSeconds);
    }

private:
    // The end of the data run: the points from begin whose colours follow the bit-colour order,
    // one colour a wave. It must hold whole waves and be followed by gap colour up to end.
    PulseIterator FindDataRunEnd() const
    {
        FileInformation_ns::PointColourConstIterator point(begin);
        TColor expected = order.first;
        std::int64_t count = 0;
        // Each wave has two points, and the expected colour steps after every second matching
        // point. With bit 7 first, red, red, purple, purple matches two waves.
        while (point.GetIterator() < end && *point == expected) {
            ++point;
            ++count;
            if (count % 2 == 0) {
                order.Step(expected);
            }
        }
        const PulseIterator dataEnd = point.GetIterator();
        // A data run must hold at least one whole wave.
        if (count == 0 || count % 2 != 0) {
            throw std::runtime_error(notColourCodedCorrectlyMessage);
        }
        const auto gap = pulseFinding->SkipColouredPoints(point, FileInformation_ns::PointColourConstIterator(end),
                                                          gapColour);
        // The gap colour must fill every point from the run's end to end; any other colour there
        // fails.
        if (dataEnd + gap != end) {
            throw std::runtime_error(notColourCodedCorrectlyMessage);
        }
        return dataEnd;
    }

    // Eight waves a byte, the first its most significant bit; a last byte of fewer waves keeps
    // its bits in the highest places. A long wave is a 1, a short one a 0.
    void ReadBytes(FileInformation_ns::WaveFromPulseConstIterator wave, std::uint64_t waves)
    {
        // Room for the rounded-up byte count, (waves + 7) / 8.
        result.dataBytes.reserve(result.dataBytes.size() + (waves + 7) / 8);
        while (waves > 0) {
            const auto bits = static_cast<int>(std::min<std::uint64_t>(8, waves));
            unsigned value = 0;
            for (int bit = 0; bit < bits; ++bit, ++wave) {
                value = (value << 1) | ReadBit(*wave);
            }
            // Example: three bits 1, 0, 1 give 5, shifted by 5 to 160, so the bits sit in the top
            // places.
            result.dataBytes.push_back(static_cast<std::uint8_t>(value << (8 - bits)));
            waves -= static_cast<std::uint64_t>(bits);
        }
    }

    unsigned ReadBit(std::int32_t waveLength)
    {
        // Waves near the long mean are 1s and are tested first.
        if (pulseQuerying->IsWaveLengthExpected(waveLength)) {
            ++oneBits;
            return 1;
        }
        // A 0 must be near the short mean, under the wider pulse tolerance.
        if (!pulseQuerying->IsPulseLengthExpected(waveLength)) {
            // This call throws, so an unreadable wave never counts as a 0.
            pulseColourSetting->RaiseDataBitUnreadable();
        }
        ++zeroBits;
        return 0;
    }

    double startSeconds;
    const PulseIterator begin;
    const PulseIterator end;
    const BitColourOrder& order;
    SpectrumDataAndGapSectionAnalysed& result;
    MeanWaveValuesData& shortWaves;
    MeanWaveValuesData& longWaves;
    // The bit counts feed the timing correction once the bytes are read.
    std::uint64_t zeroBits = 0;
    std::uint64_t oneBits = 0;
};

std::string CouplePulses(PulseIterator begin, PulseIterator end, const BitColourOrder& order)
{
    DecodedColourRuns runs;
    return runs.DecodeAndSend(begin, DecodedColourRuns::OnFailure::sendNothing, [&] {
        // Throws unless the range holds a positive, even number of pulses.
        pulseQuerying->CheckPulsesRange(begin, end);
        MeanWaveValuesData shortWaves{};
        MeanWaveValuesData longWaves{};
        // The wave means are not used for colouring; failing to find two groups aborts the
        // coupling with its text.
        FindTwoWaveGroups(fileInformation->MakeWaveIterators({begin, end}), shortWaves, longWaves);
        const auto waves = static_cast<std::size_t>(end - begin) / 2;
        runs.Reserve(waves);
        TColor colour = order.first;
        for (std::size_t wave = 0; wave < waves; ++wave) {
            // Each wave spans two pulses in one colour, then the colour steps.
            runs.Append(colour, 2);
            order.Step(colour);
        }
    });
}

} // namespace

SpectrumCassettes* const spectrumCassettes = &spectrumCassettesObject;

std::string SpectrumCassettesImplementation::CouplePulses0To7(PulseIterator begin, PulseIterator end) const
{
    // Bit-0-first order: the first wave is the first bit colour, stepping forward.
    return CouplePulses(begin, end, bit0First);
}

std::string SpectrumCassettesImplementation::CouplePulses7To0(PulseIterator begin, PulseIterator end) const
{
    return CouplePulses(begin, end, bit7First);
}

void SpectrumCassettesImplementation::AnalyseDataAndGapSection7To0(double startSeconds, PulseIterator begin,
                                                                   PulseIterator end,
                                                                   SpectrumDataAndGapSectionAnalysed& result,
                                                                   MeanWaveValuesData& shortWaves,
                                                                   MeanWaveValuesData& longWaves) const
{
    // A temporary analyser does the reading; it lives only for this call.
    AnalyseDataPulses(startSeconds, begin, end, bit7First, result, shortWaves, longWaves).Run();
}

void SpectrumCassettesImplementation::AnalyseDataAndGapSection0To7(double startSeconds, PulseIterator begin,
                                                                   PulseIterator end,
                                                                   SpectrumDataAndGapSectionAnalysed& result,
                                                                   MeanWaveValuesData& shortWaves,
                                                                   MeanWaveValuesData& longWaves) const
{
    AnalyseDataPulses(startSeconds, begin, end, bit0First, result, shortWaves, longWaves).Run();
}

} // namespace PulsesInformation_ns::SpecificComputers_ns
