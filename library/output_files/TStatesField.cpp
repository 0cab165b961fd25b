/*
 * Rounds a T-state timing half up into a 16-bit field, throwing the given message outside 0 to the
 * largest field.
 */
#include "output_files/TStatesField.h"

#include "output_files/TZXFormat.h"

#include <cmath>
#include <stdexcept>

namespace OutputFileCreation_ns {

std::uint16_t TStatesField(double tStates, const char* tooLongMessage)
{
    const double rounded = std::trunc(tStates + 0.5);
    // NaN fails every comparison.
    if (!(rounded >= 0.0 && rounded <= TZXFormat_ns::largestWordField)) {
        throw std::runtime_error(tooLongMessage);
    }
    return static_cast<std::uint16_t>(rounded);
}

} // namespace OutputFileCreation_ns
