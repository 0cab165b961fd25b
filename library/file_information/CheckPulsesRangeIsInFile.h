// The check that every export taking a range of points makes before it turns the range into
// positions of the pulse list.
#pragma once

#include "file_information/FileInformation.h"

namespace FileInformation_ns {

inline constexpr const char* notARangeMessage = "Not a range";

// Throws std::runtime_error: notARangeMessage when the range ends before it starts, then
// pointNotInFileRangeMessage when it reaches past the pulse list. An empty range inside the
// list passes.
void CheckPulsesRangeIsInFile(const FileInformationTypes::PulsesRange& range);

// The positions of a range that has passed the check.
FileInformation::PulseIteratorsPair GetCheckedPulsesRangeIterators(const FileInformationTypes::PulsesRange& range);

} // namespace FileInformation_ns
