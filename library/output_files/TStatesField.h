// A timing in T-states as a 16-bit field of a TZX block.
#pragma once

#include <cstdint>

namespace OutputFileCreation_ns {

// tStates rounded half up; throws std::runtime_error(tooLongMessage) when that is above 65535
// (or not a number).
std::uint16_t TStatesField(double tStates, const char* tooLongMessage);

} // namespace OutputFileCreation_ns
