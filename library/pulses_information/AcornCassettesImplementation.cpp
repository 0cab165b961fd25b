/*
 * Decodes a pulse range in a Kansas City Standard family format by colouring its bits. Inside the
 * shared DecodeAndSend framing, CouplePulses finds the range's two wave means and sets the
 * expectations in pulseQuerying that both wave tests depend on. It stores the settings for the
 * read steps, then repeats start bit, data bits and stop bits until the position reaches the end.
 * Each step appends its run to colourRuns.
 */
#include "pulses_information/AcornCassettesImplementation.h"

#include "pulses_information/DecoderWaves.h"
#include "pulses_information/MeanValueFinding.h"
#include "pulses_information/PulseColourSetting.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseQuerying.h"

namespace PulsesInformation_ns::SpecificComputers_ns {

namespace {

using FileInformation_ns::fileInformation;

AcornCassettesImplementation acornCassettesObject;

// Passes the waves of a 0 bit and of a start bit, judged against the expectation that CouplePulses
// set.
bool IsLongWave(std::int32_t length)
{
    return pulseQuerying->IsWaveLengthExpected(length);
}

// Passes the waves of a 1 bit and of the stop bits.
bool IsShortWave(std::int32_t length)
{
    return pulseQuerying->IsPulseLengthExpected(length);
}

} // namespace

AcornCassettes* const acornCassettes = &acornCassettesObject;

std::string AcornCassettesImplementation::CouplePulses(PulseIterator first, PulseIterator last,
                                                       const AcornCassettesSettings& settings)
{
    return colourRuns.DecodeAndSend(first, DecodedColourRuns::OnFailure::sendDecoded, [&] {
        pulseQuerying->CheckPulsesRange(first, last);
        auto [position, end] = fileInformation->MakeWaveIterators({first, last});
        MeanWaveValuesData shortWaves{};
        MeanWaveValuesData longWaves{};
        double baudRate300 = 0.0;
        double baudRate1200 = 0.0;
        // Ends the decoding unless the waves split into two groups.
        ThrowIfFailed(meanValueFinding->Find2WaveMeansAndBaudRates({position, end}, shortWaves, longWaves,
                                                                    baudRate300, baudRate1200));
        currentSettings = settings;
        if (currentSettings.dragonFormat != 0) {
            pulseQuerying->SetExpectedLengths(shortWaves.lengthInSamples, longWaves.lengthInSamples);
        } else {
            // A long wave carries one bit: the bit rate is the frequency of the long waves.
            pulseQuerying->SetExpectedFrequency(baudRate1200);
        }
        // Each pass moves on by at least one wave or returns last, so the loop ends. A range that
        // ends part way through a byte keeps the bits read so far coloured.
        do {
            position = ReadStartBit(position, end);
            position = ReadDataBits(position, end);
            position = ReadStopBits(position, end);
        } while (position != end);
    });
}

AcornCassettesImplementation::WaveIterator AcornCassettesImplementation::ReadStartBit(WaveIterator position,
                                                                                      WaveIterator last)
{
    if (currentSettings.dragonFormat != 0) {
        return position;
    }
    return ReadFramingBits(position, last, UnitWaves(), IsLongWave, startBitColour,
                           &PulseColourSetting::RaiseStartBitUnreadable);
}

AcornCassettesImplementation::WaveIterator AcornCassettesImplementation::ReadDataBits(WaveIterator position,
                                                                                      WaveIterator last)
{
    const std::ptrdiff_t unitWaves = UnitWaves();
    // Example: KCS has four-wave units, so a 0 bit is 4 long waves and a 1 bit is 8 short ones.
    // BBC gives 1 long against 2 short, and Dragon 1 long against 1 short.
    const std::ptrdiff_t oneBitWaves = currentSettings.dragonFormat != 0 ? unitWaves : 2 * unitWaves;
    TColor colour = leastSignificantBitColour;
    for (int bit = 1;; ++bit) {
        const auto left = WavesLeft(position, last);
        if (left < unitWaves) {
            return last;
        }
        std::ptrdiff_t waves = unitWaves;
        // When this is not a 0 bit, the 1-bit span is needed. A span that fails that test too is
        // still coloured as one bit after the failure is raised.
        if (!NextWavesPass(position, unitWaves, IsLongWave)) {
            if (left < oneBitWaves) {
                return last;
            }
            if (!NextWavesPass(position, oneBitWaves, IsShortWave)) {
                pulseColourSetting->RaiseDataBitUnreadable();
            }
            waves = oneBitWaves;
        }
        colourRuns.Append(colour, PointsOfWaves(waves));
        position = WavesOn(position, waves);
        // bit counts from 1, so the colour steps seven times for eight bits.
        if (bit == dataBitsPerByte) {
            return position;
        }
        pulseColourSetting->StepBitColourForward(colour);
    }
}

AcornCassettesImplementation::WaveIterator AcornCassettesImplementation::ReadStopBits(WaveIterator position,
                                                                                      WaveIterator last)
{
    if (currentSettings.dragonFormat != 0) {
        return position;
    }
    // Example: Atom 300 gives 2 x 4 x 1 + 1 = 9 short waves, MSX gives 2 x 1 x 2 = 4, and KCS
    // gives 8.
    const std::ptrdiff_t waves =
        2 * UnitWaves() * currentSettings.stopBits + (currentSettings.extraStopWave != 0 ? 1 : 0);
    return ReadFramingBits(position, last, waves, IsShortWave, stopBitColour,
                           &PulseColourSetting::RaiseStopBitUnreadable);
}

AcornCassettesImplementation::WaveIterator
AcornCassettesImplementation::ReadFramingBits(WaveIterator position, WaveIterator last, std::ptrdiff_t waves,
                                              bool (*isExpected)(std::int32_t), TColor colour, Raiser raise)
{
    // With too few waves left, nothing is coloured, and returning last ends the caller's loop.
    if (WavesLeft(position, last) < waves) {
        return last;
    }
    if (!NextWavesPass(position, waves, isExpected)) {
        (pulseColourSetting->*raise)();
    }
    colourRuns.Append(colour, PointsOfWaves(waves));
    return WavesOn(position, waves);
}

} // namespace PulsesInformation_ns::SpecificComputers_ns
