// The library's hand-shake exports.
#include "frame/ImportsHandlerForDLL.h"
#include "frame/ResultMessage.h"
#include "velmarra/exports.h"

namespace {

constexpr std::uint8_t majorVersion = 39;
constexpr std::uint8_t minorVersion = 0;

} // namespace

std::uint8_t GetMajorVersion()
{
    return majorVersion;
}

std::uint8_t GetMinorVersion()
{
    return minorVersion;
}

// Runs the binder on the given module and passes its text, empty on success or naming the first
// missing callback, to AnswerWithResultText for the reply.
const char* SetExeHandle(void* instance)
{
    return ImportsAndExports_ns::AnswerWithResultText(
        [instance] { return ImportsAndExports_ns::importsHandler->SetExeHandle(instance); });
}
