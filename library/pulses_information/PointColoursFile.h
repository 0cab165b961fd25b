// The point-colours file: the colours of all points of the opened pulse file, kept beside it in
// a gzip file named like it with "col" in place of its last three characters. Its content is the
// point count and then one colour a point, point 0 first, each as a 32-bit little-endian value.
#pragma once

#include <string>

namespace PulsesInformation_ns {

// Writes the file from the program's colours. The file is written under a temporary name in
// the same folder and takes the place of the old one only once it is complete, so a failed
// save leaves the old file as it was. "" on success, otherwise the failure text.
std::string SavePointColoursFile();

// Reads the file and colours every point from it in one call; a file that does not fit the
// opened pulse file colours nothing. "" on success, otherwise the failure text.
std::string LoadPointColoursFile();

} // namespace PulsesInformation_ns
