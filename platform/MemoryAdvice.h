// Advice to the operating system on how a block of memory will be used.
#pragma once

#include <cstddef>

namespace Platform_ns {

// Asks for the whole pages inside [address, address + length) to be backed by huge pages where
// the system offers them; answers whether the advice was taken. Never fails otherwise: without
// huge pages the memory is used as it is.
bool AdviseHugePages(void* address, std::size_t length) noexcept;

} // namespace Platform_ns
