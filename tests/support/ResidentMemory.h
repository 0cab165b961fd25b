// The anonymous memory of this process that is resident, as the system counts it: what a user sees
// grow over a long session, whichever allocator took it, without the pages of files and programs,
// which the system may drop and read back at any time.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace TestSupport_ns {

inline constexpr std::int64_t mebibyte = std::int64_t{1} << 20;

// Why a test of the resident memory cannot tell anything under the address sanitizer.
inline constexpr const char* quarantineHoldsFreedBlocks =
    "the address sanitizer holds freed blocks in quarantine, which the resident memory counts";

// The anonymous resident bytes, from the line "RssAnon:   1234 kB" of /proc/self/status.
inline std::int64_t AnonymousResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "RssAnon:") {
            std::int64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    return 0;
}

} // namespace TestSupport_ns
