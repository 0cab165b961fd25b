// The ZX81 decoder: colours a range as ZX81 tape signal, bit by bit and gap by gap.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"

#include <string>

namespace PulsesInformation_ns::SpecificComputers_ns {

class ZX81Cassettes : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;

    // Colours the bits of [first, last) in the bit colours, most significant first, and the
    // gaps between them in the gap colour; "" or the failure text. What was read before a
    // failure is coloured.
    virtual std::string CouplePulses(PulseIterator first, PulseIterator last) = 0;

protected:
    ~ZX81Cassettes() = default;
};

extern ZX81Cassettes* const zx81Cassettes;

} // namespace PulsesInformation_ns::SpecificComputers_ns
