// Counts the C allocator's allocations (operator new and zlib use it as well) while counting is
// on. CountedAllocations.cpp replaces malloc: link it only into an executable of its own.
#pragma once

#include <cstddef>

namespace TestSupport_ns {

void StartCountingAllocations();
// The allocations since counting started.
std::size_t StopCountingAllocations();

} // namespace TestSupport_ns
