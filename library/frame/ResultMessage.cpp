#include "frame/ResultMessage.h"

namespace ImportsAndExports_ns {

std::string resultMessage;

} // namespace ImportsAndExports_ns
