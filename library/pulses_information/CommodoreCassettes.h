// The Commodore decoder: colours a range as Commodore VIC-20, 64 and Plus/4 tape data.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"

#include <string>

namespace PulsesInformation_ns::SpecificComputers_ns {

class CommodoreCassettes : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;

    // Colours the byte start marks, data bits (most significant first), parity bits and the
    // data end mark of [first, last); "" or the failure text. What was read before a failure
    // is coloured.
    virtual std::string CouplePulses(PulseIterator first, PulseIterator last) = 0;

protected:
    ~CommodoreCassettes() = default;
};

extern CommodoreCassettes* const commodoreCassettes;

} // namespace PulsesInformation_ns::SpecificComputers_ns
