/*
 * Reads the colour at the adapter's position by handing the whole adapter to ReadPointColour.
 */
#include "file_information/PointColourConstIterator.h"

#include "frame/ReadPointColour.h"

namespace FileInformation_ns {

TColor PointColourConstIterator::operator*() const
{
    return ReadPointColour(*this);
}

} // namespace FileInformation_ns
