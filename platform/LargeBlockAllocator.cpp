#include "platform/LargeBlockAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace Platform_ns {

namespace {
// The kernel's setting, the chosen mode in brackets: "always [madvise] never".
constexpr const char* hugePagesSetting = "/sys/kernel/mm/transparent_hugepage/enabled";
} // namespace

bool HugePagesAvailable()
{
    static const bool available = [] {
        std::ifstream setting(hugePagesSetting);
        std::string modes;
        std::getline(setting, modes);
        return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
    }();
    return available;
}

void* AllocateLargeBlock(std::size_t bytes)
{
    if (!UsesHugePages(bytes)) {
        void* block = std::malloc(bytes != 0 ? bytes : 1);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return block;
    }
    // Whole huge pages, so that the last one is advised too; the rounding is never touched
    // unless it is used.
    if (bytes > static_cast<std::size_t>(-1) - hugePageSize) {
        throw std::bad_alloc();
    }
    const std::size_t rounded = (bytes + hugePageSize - 1) / hugePageSize * hugePageSize;
    void* block = std::aligned_alloc(hugePageSize, rounded);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // Advice only: where it is refused, the block serves as it is.
    ::madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

} // namespace Platform_ns
