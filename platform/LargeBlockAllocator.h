// Memory for large arrays that are filled once from the start, such as a file's pulses. Where the
// system offers transparent huge pages, a block of a huge page or more is aligned to huge pages
// and advised to use them, so that filling it takes one page fault every 2 MiB instead of every
// 4 KiB; elsewhere it is an ordinary block. Every block is the C allocator's, freed with std::free.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace Platform_ns {

// The size of a huge page on the systems we run on; blocks from this size on are advised.
inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Whether the system gives huge pages to memory advised to use them; read once.
bool HugePagesAvailable();

// Whether a block of that many bytes is one that uses huge pages.
inline bool UsesHugePages(std::size_t bytes)
{
    return bytes >= hugePageSize && HugePagesAvailable();
}

// A block of at least that many bytes, for std::free; throws std::bad_alloc when there is no room.
void* AllocateLargeBlock(std::size_t bytes);

// A standard allocator over AllocateLargeBlock, for the containers of such arrays.
template <typename T>
class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(AllocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t) noexcept { std::free(pointer); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace Platform_ns
