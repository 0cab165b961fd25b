// A limit on this process's address space (RLIMIT_AS, as `ulimit -v` sets it) for as long as it
// lives, some room over what is mapped when it starts; mappings beyond it are refused.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace TestSupport_ns {

// The bytes this process has mapped, the first figure of /proc/self/statm (in pages); the limit
// counts the same.
inline std::size_t AddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::size_t room)
    {
        ::getrlimit(RLIMIT_AS, &before);
        limit = AddressSpace() + room;
        const rlimit lowered{limit, before.rlim_max};
        set = ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (set) {
            ::setrlimit(RLIMIT_AS, &before);
        }
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool IsSet() const { return set; }
    // The bytes that may still be mapped.
    std::size_t Room() const
    {
        const std::size_t mapped = AddressSpace();
        return mapped < limit ? limit - mapped : 0;
    }

private:
    rlimit before{};
    std::size_t limit = 0;
    bool set = false;
};

} // namespace TestSupport_ns
