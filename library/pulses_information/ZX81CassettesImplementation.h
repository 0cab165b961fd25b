#pragma once

#include "pulses_information/DecodedColourRuns.h"
#include "pulses_information/ZX81Cassettes.h"

namespace PulsesInformation_ns::SpecificComputers_ns {

class ZX81CassettesImplementation final : public ZX81Cassettes {
public:
    std::string CouplePulses(PulseIterator first, PulseIterator last) override;

private:
    using WaveIterator = FileInformation_ns::WaveFromPulseConstIterator;

    // A burst of nine or four signal waves.
    WaveIterator ReadBit(WaveIterator position, WaveIterator last, TColor& colour);
    // One or two waves lasting as long as the gap between two bits.
    WaveIterator ReadGap(WaveIterator position, WaveIterator last);

    DecodedColourRuns colourRuns;
};

} // namespace PulsesInformation_ns::SpecificComputers_ns
