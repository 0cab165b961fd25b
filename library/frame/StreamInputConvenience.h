// A held input file stream with typed little-endian reads.
#pragma once

#include "frame/StreamInputConvenienceMixIn.h"
#include "frame/TypeConversion.h"

#include <fstream>

namespace StreamConvenience_ns {

class StreamInputConvenience
    : public StreamInputConvenienceMixIn<char, std::ifstream, TypeConversion_ns::Conversions2sComplementProcessor> {
};

} // namespace StreamConvenience_ns
