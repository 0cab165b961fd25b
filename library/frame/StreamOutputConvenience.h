// A held output file stream.
#pragma once

#include "frame/StreamOutputConvenienceMixIn.h"

#include <fstream>

namespace StreamConvenience_ns {

class StreamOutputConvenience : public StreamOutputConvenienceMixIn<char, std::ofstream> {
};

} // namespace StreamConvenience_ns
