// The memory of this process that is resident, as the system counts it: what a user sees grow
// over a long session, whichever allocator took it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace TestSupport_ns {

inline constexpr std::int64_t mebibyte = std::int64_t{1} << 20;

// The resident bytes, from /proc/self/statm (sizes in pages: total, then resident).
inline std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace TestSupport_ns
