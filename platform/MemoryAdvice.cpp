/*
 * Narrows a block to the whole pages inside it and passes them to madvise with MADV_HUGEPAGE;
 * where that advice does not exist it answers false.
 */
#include "platform/MemoryAdvice.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Platform_ns {

bool AdviseHugePages(void* address, std::size_t length) noexcept
{
#ifdef MADV_HUGEPAGE
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (address == nullptr || pageSize <= 0) {
        return false;
    }
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = reinterpret_cast<std::uintptr_t>(address);
    // madvise needs a page-aligned start, so the start rounds up and the end rounds down. With
    // 4096-byte pages, an address of 5000 and a length of 10000 give [8192, 12288).
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + length) / page * page;
    if (last <= first) {
        return false;
    }
    return ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
#else
    (void)address;
    (void)length;
    return false;
#endif
}

} // namespace Platform_ns
