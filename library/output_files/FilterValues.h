// The encoder's two frequency-filter values.
#pragma once

#include <cstdint>

namespace OutputFileCreation_ns {

struct FilterValues {
    std::int16_t lowFrequencyFilter;
    std::int16_t highFrequencyFilter;
};

} // namespace OutputFileCreation_ns
