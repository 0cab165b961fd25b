#pragma once

#include "file_information/PointColourConstIterator.h"

// The colour of the point at a position, asked of the program at every call.
TColor ReadPointColour(const FileInformation_ns::PointColourConstIterator& position);
