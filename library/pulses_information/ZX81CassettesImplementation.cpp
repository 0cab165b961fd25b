/*
 * Decodes a pulse range as ZX81 tape signal. The pulses are turned into waves, and ReadBit and
 * ReadGap alternate over them until the end is reached. Each step appends a coloured run to
 * colourRuns. DecodeAndSend sends the runs on success, and on failure it still sends what was
 * decoded. The expected signal-wave length is set once per call, before any wave is tested. The
 * bit colour starts at the most significant colour and steps backward after every bit.
 */
#include "pulses_information/ZX81CassettesImplementation.h"

#include "pulses_information/DecoderWaves.h"
#include "pulses_information/PulseColourSetting.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/PulseQuerying.h"

namespace PulsesInformation_ns::SpecificComputers_ns {

namespace {

using FileInformation_ns::fileInformation;

// The samples of a signal wave (0.3 ms) are the sampling rate divided by this.
constexpr double signalWavesPerSecond = 3333.3333333333;
// Bits are bursts of 9 or 4 waves. The longer burst is tried first, because a 9-wave burst also
// begins with 4 signal waves.
constexpr std::ptrdiff_t longBitWaves = 9;
constexpr std::ptrdiff_t shortBitWaves = 4;

ZX81CassettesImplementation zx81CassettesObject;

bool IsSignalWave(std::int32_t length)
{
    // Matches a length against the expected lengths that CouplePulses sets before decoding.
    return pulseQuerying->IsPulseLengthExpected(length);
}

} // namespace

ZX81Cassettes* const zx81Cassettes = &zx81CassettesObject;

std::string ZX81CassettesImplementation::CouplePulses(PulseIterator first, PulseIterator last)
{
    return colourRuns.DecodeAndSend(first, DecodedColourRuns::OnFailure::sendDecoded, [&] {
        pulseQuerying->CheckPulsesRange(first, last);
        const double rate = fileInformation->GetSamplingRate();
        // At 44100 samples per second, for example, a signal wave is expected to last about 13.23
        // samples.
        pulseQuerying->SetExpectedLengths(rate / signalWavesPerSecond, 0.0);
        TColor colour = mostSignificantBitColour;
        auto [position, end] = fileInformation->MakeWaveIterators({first, last});
        // An empty range still runs this loop once; both readers then return end at once.
        do {
            position = ReadBit(position, end, colour);
            position = ReadGap(position, end);
        } while (position != end);
    });
}

ZX81CassettesImplementation::WaveIterator ZX81CassettesImplementation::ReadBit(WaveIterator position,
                                                                               WaveIterator last, TColor& colour)
{
    const auto left = WavesLeft(position, last);
    // Fewer than four waves cannot hold a bit; returning last ends the loop and leaves those waves
    // uncoloured.
    if (left < shortBitWaves) {
        return last;
    }
    std::ptrdiff_t waves = 0;
    if (left >= longBitWaves && NextWavesPass(position, longBitWaves, IsSignalWave)) {
        waves = longBitWaves;
    } else if (NextWavesPass(position, shortBitWaves, IsSignalWave)) {
        waves = shortBitWaves;
    } else {
        // When neither burst matches, the failure is raised through pulseColourSetting.
        pulseColourSetting->RaiseDataBitUnreadable();
    }
    colourRuns.Append(colour, PointsOfWaves(waves));
    pulseColourSetting->StepBitColourBackward(colour);
    return WavesOn(position, waves);
}

ZX81CassettesImplementation::WaveIterator ZX81CassettesImplementation::ReadGap(WaveIterator position,
                                                                               WaveIterator last)
{
    const auto left = WavesLeft(position, last);
    if (left == 0) {
        return last;
    }
    std::ptrdiff_t waves = 1;
    // A single wave spanning the whole gap is tried first, then the first two waves together.
    if (!pulseQuerying->IsWaveTimeZX81BitGap(position, WavesOn(position, 1))) {
        // A last lone wave that is not a gap ends decoding without being coloured.
        if (left < 2) {
            return last;
        }
        if (!pulseQuerying->IsWaveTimeZX81BitGap(position, WavesOn(position, 2))) {
            pulseColourSetting->RaiseGapUnreadable();
        }
        waves = 2;
    }
    colourRuns.Append(gapColour, PointsOfWaves(waves));
    return WavesOn(position, waves);
}

} // namespace PulsesInformation_ns::SpecificComputers_ns
