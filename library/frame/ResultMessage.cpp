#include "frame/ResultMessage.h"

namespace ImportsAndExports_ns {

namespace {

// Room for the longest message that carries a file name (a path is at most 4096 bytes).
constexpr std::size_t resultMessageRoom = 8192;

std::string ReservedBuffer()
{
    std::string buffer;
    buffer.reserve(resultMessageRoom);
    return buffer;
}

} // namespace

std::string resultMessage = ReservedBuffer();

} // namespace ImportsAndExports_ns
