/*
 * Rejects a backwards point range, or one reaching past the loaded pulse list, before it is turned
 * into pulse-list positions.
 */
#include "file_information/CheckPulsesRangeIsInFile.h"

#include <stdexcept>

namespace FileInformation_ns {

void CheckPulsesRangeIsInFile(const FileInformationTypes::PulsesRange& range)
{
    if (range.endPoint < range.firstPoint) {
        throw std::runtime_error(notARangeMessage);
    }
    // The end position's point number is the pulse count, so a range may end exactly at the end of
    // the list, e.g. [60, 64) with 64 pulses.
    const std::uint32_t pulsesInList = fileInformation->GetPointFromIterator(fileInformation->GetPulsesEnd());
    if (range.endPoint > pulsesInList) {
        throw std::runtime_error(pointNotInFileRangeMessage);
    }
}

FileInformation::PulseIteratorsPair GetCheckedPulsesRangeIterators(const FileInformationTypes::PulsesRange& range)
{
    CheckPulsesRangeIsInFile(range);
    return fileInformation->GetPulsesRangeIterators(range);
}

} // namespace FileInformation_ns
