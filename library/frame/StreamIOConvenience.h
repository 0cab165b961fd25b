// A held read-write file stream with typed little-endian reads.
#pragma once

#include "frame/StreamInputConvenienceMixIn.h"
#include "frame/StreamOutputConvenienceMixIn.h"
#include "frame/TypeConversion.h"

#include <fstream>

namespace StreamConvenience_ns {

class StreamIOConvenience
    : public StreamInputConvenienceMixIn<char, std::fstream, TypeConversion_ns::Conversions2sComplementProcessor>,
      public StreamOutputConvenienceMixIn<char, std::fstream> {
};

} // namespace StreamConvenience_ns
