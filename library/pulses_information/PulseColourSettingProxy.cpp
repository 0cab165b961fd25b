// The program's colouring of ranges: by hand, by decoding a tape format, and the point-colours
// file. Every range is checked first: a reversed range or one past the pulse list throws from
// the colouring by hand and is the result text of the others.
#include "file_information/CheckPulsesRangeIsInFile.h"
#include "frame/ResultMessage.h"
#include "pulses_information/PulseColourSetting.h"
#include "velmarra/exports.h"

namespace PulsesInformation_ns::PulseColourSettingProxy {

namespace {

using FileInformation_ns::GetCheckedPulsesRangeIterators;

using ColourByHand = void (PulseColourSetting::*)(PulseColourSetting::PulseIteratorsPair) const;

// The range is checked before the member function runs, and a failed check is not caught here. A
// reversed or out-of-file range therefore throws out of every colouring by hand.
void ColourByHandChecked(FileInformationTypes::PulsesRange range, ColourByHand colouring)
{
    (pulseColourSetting->*colouring)(GetCheckedPulsesRangeIterators(range));
}

using Coupling = std::string (PulseColourSetting::*)(PulseColourSetting::PulseIteratorsPair) const;

// Both the range check and the decoding run inside the lambda passed to AnswerWithResultText. That
// call turns their outcome into the returned result text.
const char* CoupleChecked(FileInformationTypes::PulsesRange range, Coupling coupling)
{
    return ImportsAndExports_ns::AnswerWithResultText(
        [&] { return (pulseColourSetting->*coupling)(GetCheckedPulsesRangeIterators(range)); });
}

} // namespace

void ColourPulsesCarrierTone(FileInformationTypes::PulsesRange range)
{
    // Every colouring by hand below passes a member pointer of the ColourByHand signature.
    ColourByHandChecked(range, &PulseColourSetting::ColourPulsesCarrierTone);
}

void ColourPulsesGap(FileInformationTypes::PulsesRange range)
{
    ColourByHandChecked(range, &PulseColourSetting::ColourPulsesGap);
}

void ColourPulsesDataStartMark(FileInformationTypes::PulsesRange range)
{
    ColourByHandChecked(range, &PulseColourSetting::ColourPulsesDataStartMark);
}

void ColourPulsesDataEndMark(FileInformationTypes::PulsesRange range)
{
    ColourByHandChecked(range, &PulseColourSetting::ColourPulsesDataEndMark);
}

void ColourPulsesRowOfPulses(FileInformationTypes::PulsesRange range)
{
    ColourByHandChecked(range, &PulseColourSetting::ColourPulsesRowOfPulses);
}

void ColourPulsesSpecialColour(FileInformationTypes::PulsesRange range, TColor colour)
{
    // Written out in full because the extra colour argument does not fit the ColourByHand
    // signature; the range is still checked first.
    pulseColourSetting->ColourPulsesSpecialColour(GetCheckedPulsesRangeIterators(range), colour);
}

const char* CouplePulsesSpectrum(FileInformationTypes::PulsesRange range)
{
    // Spectrum coupling, with its range checked inside CoupleChecked.
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesSpectrum);
}

const char* CouplePulsesEnterprise(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesEnterprise);
}

const char* SavePointColours()
{
    // No range is involved, so only the file step runs under AnswerWithResultText.
    return ImportsAndExports_ns::AnswerWithResultText([] { return pulseColourSetting->SavePointColours(); });
}

const char* LoadPointColours()
{
    return ImportsAndExports_ns::AnswerWithResultText([] { return pulseColourSetting->LoadPointColours(); });
}

const char* CouplePulsesZX81(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesZX81);
}

const char* CouplePulsesCommodore(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesCommodore);
}

const char* CouplePulsesKCS(FileInformationTypes::PulsesRange range)
{
    // The Acorn-family couplings from here down differ only in the member they pass.
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesKCS);
}

const char* CouplePulsesBBC1200(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesBBC1200);
}

const char* CouplePulsesAtom300(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesAtom300);
}

const char* CouplePulsesAtom1200(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesAtom1200);
}

const char* CouplePulsesMSX(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesMSX);
}

const char* CouplePulsesDragon(FileInformationTypes::PulsesRange range)
{
    return CoupleChecked(range, &PulseColourSetting::CouplePulsesDragon);
}

} // namespace PulsesInformation_ns::PulseColourSettingProxy
