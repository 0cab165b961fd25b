#pragma once

#include "frame/GlobalTypes.h"

namespace PulsesInformation_ns {

// Base of the length histograms: not copyable.
class LengthCountsMixIn : GlobalTypes_ns::copy_protected {
protected:
    LengthCountsMixIn() = default;
    ~LengthCountsMixIn() = default;
};

} // namespace PulsesInformation_ns
