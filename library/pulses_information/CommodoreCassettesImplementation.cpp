/*
 * Decodes a pulse range as Commodore tape bytes and colours each part. Inside the shared
 * DecodeAndSend framing, CouplePulses splits the waves into short, medium and long groups and
 * makes their means the expectations of the three wave tests. It then repeats start mark, eight
 * data bits and parity bit until the position reaches the end. When fewer than two waves remain at
 * a start mark, the data end mark is read instead. The data bits build the byte value that the
 * parity step checks.
 */
#include "pulses_information/CommodoreCassettesImplementation.h"

#include "pulses_information/DecoderWaves.h"
#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/PulseColourSetting.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseQuerying.h"

namespace PulsesInformation_ns::SpecificComputers_ns {

namespace {

using FileInformation_ns::fileInformation;

// Every bit and the byte start mark are a pair of waves.
constexpr std::ptrdiff_t pairWaves = 2;

CommodoreCassettesImplementation commodoreCassettesObject;

bool IsShortWave(std::int32_t length)
{
    return pulseQuerying->IsPulseLengthExpected(length);
}

bool IsMediumWave(std::int32_t length)
{
    return pulseQuerying->IsSecondWaveLengthExpected(length);
}

bool IsLongWave(std::int32_t length)
{
    return pulseQuerying->IsWaveLengthExpected(length);
}

// The wave at position passes the first test and the wave after it the second; the second
// wave is tested only when the first passed.
bool IsPair(const DecoderWaveIterator& position, bool (*first)(std::int32_t), bool (*second)(std::int32_t))
{
    // The second wave is read unchecked, so callers make sure two waves are left.
    return first(*position) && second(*WavesOn(position, 1));
}

bool IsZeroBitPair(const DecoderWaveIterator& position)
{
    return IsPair(position, IsShortWave, IsMediumWave);
}

bool IsOneBitPair(const DecoderWaveIterator& position)
{
    return IsPair(position, IsMediumWave, IsShortWave);
}

} // namespace

CommodoreCassettes* const commodoreCassettes = &commodoreCassettesObject;

std::string CommodoreCassettesImplementation::CouplePulses(PulseIterator first, PulseIterator last)
{
    return colourRuns.DecodeAndSend(first, DecodedColourRuns::OnFailure::sendDecoded, [&] {
        pulseQuerying->CheckPulsesRange(first, last);
        auto [position, end] = fileInformation->MakeWaveIterators({first, last});
        MeanWaveValuesData shortWaves{};
        MeanWaveValuesData mediumWaves{};
        MeanWaveValuesData longWaves{};
        ThrowIfFailed(meanValueFinding->Find3WaveMeans({position, end}, shortWaves, mediumWaves, longWaves));
        pulseQuerying->SetExpectedThreeLengths(shortWaves.lengthInSamples, mediumWaves.lengthInSamples,
                                               longWaves.lengthInSamples);
        // Each pass moves on by two waves or more, or returns last, so the loop ends.
        do {
            // Reset for each byte, since ReadDataBits only sets bits.
            std::uint8_t value = 0;
            position = ReadByteStartMark(position, end);
            position = ReadDataBits(position, end, value);
            position = ReadParityBit(position, end, value);
        } while (position != end);
    });
}

CommodoreCassettesImplementation::WaveIterator
CommodoreCassettesImplementation::ReadByteStartMark(WaveIterator position, WaveIterator last)
{
    // The one wave left, if any, is read as the data end mark.
    if (WavesLeft(position, last) < pairWaves) {
        return ReadDataEndMark(position, last);
    }
    if (!IsPair(position, IsLongWave, IsMediumWave)) {
        pulseColourSetting->RaiseByteStartMarkUnreadable();
    }
    colourRuns.Append(byteStartMarkColour, PointsOfWaves(pairWaves));
    return WavesOn(position, pairWaves);
}

CommodoreCassettesImplementation::WaveIterator
CommodoreCassettesImplementation::ReadDataEndMark(WaveIterator position, WaveIterator last)
{
    if (WavesLeft(position, last) == 0) {
        return last;
    }
    if (!(IsLongWave(*position) || IsMediumWave(*position))) {
        pulseColourSetting->RaiseDataEndMarkUnreadable();
    }
    colourRuns.Append(dataEndMarkColour, PointsOfWaves(1));
    // Always last, which ends the byte loop.
    return last;
}

CommodoreCassettesImplementation::WaveIterator
CommodoreCassettesImplementation::ReadDataBits(WaveIterator position, WaveIterator last, std::uint8_t& value)
{
    // The bits come least significant first.
    TColor colour = leastSignificantBitColour;
    for (int weight = 0;; ++weight) {
        if (WavesLeft(position, last) < pairWaves) {
            return last;
        }
        // A 0 bit is short then medium, and a 1 bit is medium then short. A pair that is not a 0
        // bit sets the bit even when it fails the 1 test. Example: 1, 0, 1 then five 0 bits give
        // 0x05.
        if (!IsZeroBitPair(position)) {
            if (!IsOneBitPair(position)) {
                pulseColourSetting->RaiseDataBitUnreadable();
            }
            value = static_cast<std::uint8_t>(value | (1u << weight));
        }
        colourRuns.Append(colour, PointsOfWaves(pairWaves));
        position = WavesOn(position, pairWaves);
        // weight runs 0 to 7, so the colour steps seven times.
        if (weight == dataBitsPerByte - 1) {
            return position;
        }
        pulseColourSetting->StepBitColourForward(colour);
    }
}

CommodoreCassettesImplementation::WaveIterator
CommodoreCassettesImplementation::ReadParityBit(WaveIterator position, WaveIterator last, std::uint8_t value)
{
    // A byte cut short before its parity bit ends here uncoloured.
    if (WavesLeft(position, last) < pairWaves) {
        return last;
    }
    // Odd parity: the nine bits hold an odd number of ones.
    const bool passes = GlobalTypes_ns::ParityBit(value) ? IsZeroBitPair(position) : IsOneBitPair(position);
    // ParityBit(value) true needs a 0-bit pair, and false needs a 1-bit pair. For 0x05, with two
    // ones, odd parity needs a 1 bit.
    if (!passes) {
        pulseColourSetting->RaiseParityBitUnreadable();
    }
    colourRuns.Append(parityBitColour, PointsOfWaves(pairWaves));
    return WavesOn(position, pairWaves);
}

} // namespace PulsesInformation_ns::SpecificComputers_ns
