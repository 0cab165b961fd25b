// The one way the library writes colours to points: ranges coloured by hand, runs of colours
// from the decoders, the steps of the bit-colour cycle, the decoding of ranges as tape formats,
// the point-colours file, and the failures of the decoders.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"
#include "velmarra/exports.h"

#include <span>
#include <string>

namespace PulsesInformation_ns {

inline constexpr const char* startBitUnreadableMessage = "Start bit unreadable";
inline constexpr const char* dataBitUnreadableMessage = "Data bit unreadable";
inline constexpr const char* stopBitUnreadableMessage = "Stop bit unreadable";
inline constexpr const char* byteStartMarkUnreadableMessage = "Byte start mark unreadable";
inline constexpr const char* parityBitUnreadableMessage = "Parity bit unreadable";
inline constexpr const char* dataEndMarkUnreadableMessage = "Data end mark unreadable";
inline constexpr const char* gapUnreadableMessage = "Gap unreadable";

class PulseColourSetting : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;
    using PulseIteratorsPair = FileInformation_ns::FileInformation::PulseIteratorsPair;
    using ColourRuns = std::span<const UserInterfaceFacade_ns::ColourAndLength>;

    // One call of the program: the runs painted one after another from the start position.
    virtual void SetColourSequenceToPoints(ColourRuns runs, PulseIterator start) const = 0;

    // One call of the program each, with the range as it is and the colour.
    virtual void ColourPulsesCarrierTone(PulseIteratorsPair range) const = 0;
    virtual void ColourPulsesGap(PulseIteratorsPair range) const = 0;
    virtual void ColourPulsesDataStartMark(PulseIteratorsPair range) const = 0;
    virtual void ColourPulsesDataEndMark(PulseIteratorsPair range) const = 0;
    virtual void ColourPulsesRowOfPulses(PulseIteratorsPair range) const = 0;
    virtual void ColourPulsesSpecialColour(PulseIteratorsPair range, TColor colour) const = 0;

    // A bit colour becomes the colour of the next (forward) or previous (backward) bit weight;
    // any other value is left as it is.
    virtual void StepBitColourForward(TColor& colour) const = 0;
    virtual void StepBitColourBackward(TColor& colour) const = 0;

    // Decoding a range as one computer's tape format and colouring it: "" on success, otherwise
    // the failure text.
    virtual std::string CouplePulsesSpectrum(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesEnterprise(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesZX81(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesCommodore(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesKCS(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesBBC1200(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesAtom300(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesAtom1200(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesMSX(PulseIteratorsPair range) const = 0;
    virtual std::string CouplePulsesDragon(PulseIteratorsPair range) const = 0;

    // Each raises std::runtime_error with its message.
    [[noreturn]] virtual void RaiseStartBitUnreadable() const = 0;
    [[noreturn]] virtual void RaiseDataBitUnreadable() const = 0;
    [[noreturn]] virtual void RaiseStopBitUnreadable() const = 0;
    [[noreturn]] virtual void RaiseByteStartMarkUnreadable() const = 0;
    [[noreturn]] virtual void RaiseParityBitUnreadable() const = 0;
    [[noreturn]] virtual void RaiseDataEndMarkUnreadable() const = 0;
    [[noreturn]] virtual void RaiseGapUnreadable() const = 0;

    // The point-colours file (PointColoursFile.h): "" on success, otherwise the failure text.
    virtual std::string SavePointColours() const = 0;
    virtual std::string LoadPointColours() const = 0;

protected:
    ~PulseColourSetting() = default;
};

extern PulseColourSetting* const pulseColourSetting;

// One call of the program: the runs painted one after another from point 0.
void SetColourSequenceFromFirstPoint(PulseColourSetting::ColourRuns runs);

} // namespace PulsesInformation_ns
