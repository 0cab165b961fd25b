// Counts the allocations while counting is on, and the most bytes held at once: the C allocator's
// (operator new and zlib use it as well, and aligned blocks are counted alike) and anonymous
// mappings, which large blocks are. CountedAllocations.cpp replaces malloc and mmap: link it only
// into an executable of its own.
#pragma once

#include <cstddef>

namespace TestSupport_ns {

void StartCountingAllocations();
// The allocations since counting started.
std::size_t StopCountingAllocations();
// The most bytes held at once during the last counting, beyond those held when it started
// (blocks freed then that were allocated before it count as given back).
std::size_t PeakAllocatedBytes();
// The bytes held at the end of the last counting beyond those held when it started; below 0 when
// more was given back than taken.
long long HeldAllocatedBytes();

} // namespace TestSupport_ns
