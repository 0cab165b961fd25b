/*
 * Implements the pulse-colouring interface as one file-scope object that every caller reaches
 * through pulseColourSetting. Colouring by hand turns a pair of pulse iterators into points
 * through fileInformation, then asks the program through CallProgram to paint them one colour.
 * Colour runs go to the program with the point they start at. Bit-colour stepping moves a colour
 * around the bitColours cycle. The coupling methods pass a range to the decoder of one tape
 * format, and the Acorn-family ones differ only in the settings object. The Raise methods throw
 * std::runtime_error with a fixed message, and the point-colours methods forward to the file
 * functions.
 */
#include "pulses_information/PulseColourSettingImplementation.h"

#include "frame/ProgramCallbacks.h"
#include "pulses_information/AcornCassettes.h"
#include "pulses_information/CommodoreCassettes.h"
#include "pulses_information/PointColoursFile.h"
#include "pulses_information/PulseColours.h"
#include "pulses_information/SpectrumCassettes.h"
#include "pulses_information/ZX81Cassettes.h"

#include <algorithm>
#include <stdexcept>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;
using ImportsAndExports_ns::CallProgram;
using ImportsAndExports_ns::ProgramCallback;

// The single instance; pulseColourSetting points at it, so every user shares this one object.
PulseColourSettingImplementation pulseColourSettingObject;

void ColourRange(PulseColourSetting::PulseIteratorsPair range, TColor colour)
{
    // The range is not checked here; it is converted to points as given, so callers must pass a
    // valid, ordered pair.
    CallProgram<ProgramCallback::SetColourToPoints>(fileInformation->GetPulsesRangeFromIterators(range), colour);
}

void SendRuns(std::uint32_t startPoint, PulseColourSetting::ColourRuns runs)
{
    // The runs go out as a [begin, end) pointer pair into the container, so an empty container
    // sends an empty sequence at startPoint.
    CallProgram<ProgramCallback::SetColourSequenceToPoints>(startPoint, runs.data(), runs.data() + runs.size());
}

// Moves a bit colour by step places through the cycle (wrapping); other colours stay.
void StepBitColour(TColor& colour, std::size_t step)
{
    // The eight bitColours values are distinct, so find yields exactly one index for a bit colour.
    // A colour outside the cycle, such as gapColour, is found nowhere and left unchanged.
    const auto found = std::find(bitColours.begin(), bitColours.end(), colour);
    if (found != bitColours.end()) {
        const auto index = static_cast<std::size_t>(found - bitColours.begin());
        // Wrapping example: index 7 with step 1 gives (7 + 1) % 8 = 0, back to the first colour.
        colour = bitColours[(index + step) % bitColours.size()];
    }
}

// Shared by every Acorn-family coupling method; only the settings object changes which format is
// decoded.
std::string CoupleAcornPulses(PulseColourSetting::PulseIteratorsPair range,
                              const SpecificComputers_ns::AcornCassettesSettings& settings)
{
    return SpecificComputers_ns::acornCassettes->CouplePulses(range.first, range.second, settings);
}

} // namespace

PulseColourSetting* const pulseColourSetting = &pulseColourSettingObject;

void SetColourSequenceFromFirstPoint(PulseColourSetting::ColourRuns runs)
{
    // Starting at point 0 lays the sequence over the file from its first point on.
    SendRuns(0, runs);
}

void PulseColourSettingImplementation::SetColourSequenceToPoints(ColourRuns runs, PulseIterator start) const
{
    // The start iterator is turned into its point number, so the runs are laid from that pulse's
    // first point.
    SendRuns(fileInformation->GetPointFromIterator(start), runs);
}

void PulseColourSettingImplementation::ColourPulsesCarrierTone(PulseIteratorsPair range) const
{
    ColourRange(range, carrierToneColour);
}

void PulseColourSettingImplementation::ColourPulsesGap(PulseIteratorsPair range) const
{
    ColourRange(range, gapColour);
}

void PulseColourSettingImplementation::ColourPulsesDataStartMark(PulseIteratorsPair range) const
{
    ColourRange(range, dataStartMarkColour);
}

void PulseColourSettingImplementation::ColourPulsesDataEndMark(PulseIteratorsPair range) const
{
    ColourRange(range, dataEndMarkColour);
}

void PulseColourSettingImplementation::ColourPulsesRowOfPulses(PulseIteratorsPair range) const
{
    ColourRange(range, rowOfPulsesColour);
}

void PulseColourSettingImplementation::ColourPulsesSpecialColour(PulseIteratorsPair range, TColor colour) const
{
    // The caller's colour is used as given, with no check against the named structure colours.
    ColourRange(range, colour);
}

void PulseColourSettingImplementation::StepBitColourForward(TColor& colour) const
{
    StepBitColour(colour, 1);
}

void PulseColourSettingImplementation::StepBitColourBackward(TColor& colour) const
{
    // One step back modulo 8, written as a forward step of size - 1 = 7 so the unsigned index
    // never goes negative: index 0 gives (0 + 7) % 8 = 7.
    StepBitColour(colour, bitColours.size() - 1);
}

std::string PulseColourSettingImplementation::CouplePulsesSpectrum(PulseIteratorsPair range) const
{
    // Bit 7 is sent first, so the colouring starts at the last bit colour and steps backward.
    return SpecificComputers_ns::spectrumCassettes->CouplePulses7To0(range.first, range.second);
}

std::string PulseColourSettingImplementation::CouplePulsesEnterprise(PulseIteratorsPair range) const
{
    // Bit 0 is sent first, so the colouring starts at the first bit colour and steps forward.
    return SpecificComputers_ns::spectrumCassettes->CouplePulses0To7(range.first, range.second);
}

std::string PulseColourSettingImplementation::CouplePulsesZX81(PulseIteratorsPair range) const
{
    return SpecificComputers_ns::zx81Cassettes->CouplePulses(range.first, range.second);
}

std::string PulseColourSettingImplementation::CouplePulsesCommodore(PulseIteratorsPair range) const
{
    return SpecificComputers_ns::commodoreCassettes->CouplePulses(range.first, range.second);
}

std::string PulseColourSettingImplementation::CouplePulsesKCS(PulseIteratorsPair range) const
{
    // The shared Acorn decoder, run with the KCS settings; the next five methods differ only in
    // the settings passed.
    return CoupleAcornPulses(range, SpecificComputers_ns::kcsSettings);
}

std::string PulseColourSettingImplementation::CouplePulsesBBC1200(PulseIteratorsPair range) const
{
    return CoupleAcornPulses(range, SpecificComputers_ns::bbc1200Settings);
}

std::string PulseColourSettingImplementation::CouplePulsesAtom300(PulseIteratorsPair range) const
{
    return CoupleAcornPulses(range, SpecificComputers_ns::atom300Settings);
}

std::string PulseColourSettingImplementation::CouplePulsesAtom1200(PulseIteratorsPair range) const
{
    return CoupleAcornPulses(range, SpecificComputers_ns::atom1200Settings);
}

std::string PulseColourSettingImplementation::CouplePulsesMSX(PulseIteratorsPair range) const
{
    return CoupleAcornPulses(range, SpecificComputers_ns::msxSettings);
}

std::string PulseColourSettingImplementation::CouplePulsesDragon(PulseIteratorsPair range) const
{
    return CoupleAcornPulses(range, SpecificComputers_ns::dragonSettings);
}

void PulseColourSettingImplementation::RaiseStartBitUnreadable() const
{
    // Decoders call this in place of returning, and the exception unwinds out of their decoding
    // loop.
    throw std::runtime_error(startBitUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseDataBitUnreadable() const
{
    throw std::runtime_error(dataBitUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseStopBitUnreadable() const
{
    throw std::runtime_error(stopBitUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseByteStartMarkUnreadable() const
{
    throw std::runtime_error(byteStartMarkUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseParityBitUnreadable() const
{
    throw std::runtime_error(parityBitUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseDataEndMarkUnreadable() const
{
    throw std::runtime_error(dataEndMarkUnreadableMessage);
}

void PulseColourSettingImplementation::RaiseGapUnreadable() const
{
    throw std::runtime_error(gapUnreadableMessage);
}

std::string PulseColourSettingImplementation::SavePointColours() const
{
    // The file function's text is passed back unchanged as the result text.
    return SavePointColoursFile();
}

std::string PulseColourSettingImplementation::LoadPointColours() const
{
    return LoadPointColoursFile();
}

} // namespace PulsesInformation_ns
