#pragma once

#include "pulses_information/CommodoreCassettes.h"
#include "pulses_information/DecodedColourRuns.h"

#include <cstdint>

namespace PulsesInformation_ns::SpecificComputers_ns {

class CommodoreCassettesImplementation final : public CommodoreCassettes {
public:
    std::string CouplePulses(PulseIterator first, PulseIterator last) override;

private:
    using WaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

    // Each step returns last when too few waves are left for it. A byte start mark is a long
    // and a medium wave; the data end mark is the single long or medium wave at the end.
    WaveIterator ReadByteStartMark(WaveIterator position, WaveIterator last);
    WaveIterator ReadDataEndMark(WaveIterator position, WaveIterator last);
    WaveIterator ReadDataBits(WaveIterator position, WaveIterator last, std::uint8_t& value);
    WaveIterator ReadParityBit(WaveIterator position, WaveIterator last, std::uint8_t value);

    DecodedColourRuns colourRuns;
};

} // namespace PulsesInformation_ns::SpecificComputers_ns
