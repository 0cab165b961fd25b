// Stands in for kill: counts its calls and passes each on to the kernel, so that a test can tell
// whether any signal was sent. CountedSignals.cpp replaces kill for the whole executable.
#pragma once

#include <cstddef>

namespace TestSupport_ns {

// The calls of kill so far in this process.
std::size_t SignalsSent();

} // namespace TestSupport_ns
