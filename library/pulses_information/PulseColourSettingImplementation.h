/*
 * Declares the final class behind pulseColourSetting. It has no fields, so each call depends only
 * on its arguments and on the shared objects it forwards to.
 */
#pragma once

#include "pulses_information/PulseColourSetting.h"

namespace PulsesInformation_ns {

// Final, and reached only through the PulseColourSetting pointer.
class PulseColourSettingImplementation final : public PulseColourSetting {
public:
    // Lays colour runs from the first point of start.
    void SetColourSequenceToPoints(ColourRuns runs, PulseIterator start) const override;

    void ColourPulsesCarrierTone(PulseIteratorsPair range) const override;
    void ColourPulsesGap(PulseIteratorsPair range) const override;
    void ColourPulsesDataStartMark(PulseIteratorsPair range) const override;
    void ColourPulsesDataEndMark(PulseIteratorsPair range) const override;
    void ColourPulsesRowOfPulses(PulseIteratorsPair range) const override;
    // Paints the range with a colour chosen by the caller rather than a named structure colour.
    void ColourPulsesSpecialColour(PulseIteratorsPair range, TColor colour) const override;

    // Both stepping methods change the colour in place. A colour outside the bit cycle is left as
    // it is.
    void StepBitColourForward(TColor& colour) const override;
    void StepBitColourBackward(TColor& colour) const override;

    // Each coupling method returns "" on success or a failure text, as its decoder does.
    std::string CouplePulsesSpectrum(PulseIteratorsPair range) const override;
    std::string CouplePulsesEnterprise(PulseIteratorsPair range) const override;
    std::string CouplePulsesZX81(PulseIteratorsPair range) const override;
    std::string CouplePulsesCommodore(PulseIteratorsPair range) const override;
    std::string CouplePulsesKCS(PulseIteratorsPair range) const override;
    std::string CouplePulsesBBC1200(PulseIteratorsPair range) const override;
    std::string CouplePulsesAtom300(PulseIteratorsPair range) const override;
    std::string CouplePulsesAtom1200(PulseIteratorsPair range) const override;
    std::string CouplePulsesMSX(PulseIteratorsPair range) const override;
    std::string CouplePulsesDragon(PulseIteratorsPair range) const override;

    // Marked [[noreturn]], so a decoder's code after a call to one of these is never reached.
    [[noreturn]] void RaiseStartBitUnreadable() const override;
    [[noreturn]] void RaiseDataBitUnreadable() const override;
    [[noreturn]] void RaiseStopBitUnreadable() const override;
    [[noreturn]] void RaiseByteStartMarkUnreadable() const override;
    [[noreturn]] void RaiseParityBitUnreadable() const override;
    [[noreturn]] void RaiseDataEndMarkUnreadable() const override;
    [[noreturn]] void RaiseGapUnreadable() const override;

    // Both return the result text of the point-colours file functions.
    std::string SavePointColours() const override;
    std::string LoadPointColours() const override;
};

} // namespace PulsesInformation_ns
