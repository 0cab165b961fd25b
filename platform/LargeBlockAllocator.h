// Memory for large arrays that are filled once from the start, such as a file's pulses. A large
// block is one mapping of its own, given back to the system the moment it is freed and resized by
// moving its pages, whatever the C allocator's thresholds have become; they are copied only where
// the kernel refuses to move them. A smaller block is the C allocator's. Where the system offers
// transparent huge pages, a block of a huge page or more is advised to use them, so that filling
// it takes one page fault every 2 MiB instead of every 4 KiB; a fresh one is aligned to them
// where the address space holds the slack for that, a grown one lies where the kernel moved it.
// Failing calls touch no memory but the block's own, and throw only where the address space
// holds neither the growth nor a fresh block. Under the address sanitizer every block is the C
// allocator's, so that the sanitizer checks every byte.
#pragma once

#include "platform/AddressSanitizer.h"

#include <cstddef>
#include <new>
#include <string_view>

namespace Platform_ns {

// Blocks from this size on are large: the C allocator's own threshold before it moves.
inline constexpr std::size_t largeBlockSize = std::size_t{128} << 10;
// The size of a huge page on the systems we run on; large blocks from this size on use them.
inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Whether the kernel gives 2 MiB huge pages to advised memory, by its general setting and its
// setting for that page size (empty where the system has none); each reads like
// "always [madvise] never", the chosen mode in brackets.
bool HugePagesGiven(std::string_view generalSetting, std::string_view pageSizeSetting);

// Whether the system gives huge pages to memory advised to use them; read once.
bool HugePagesAvailable();

// Whether a block of that many bytes is a mapping of its own.
inline bool IsLargeBlock(std::size_t bytes)
{
    return !addressSanitizer && bytes >= largeBlockSize;
}

// Whether a block of that many bytes is advised to use huge pages (and, when fresh, aligned to them).
bool UsesHugePages(std::size_t bytes);

// A block of at least that many bytes; throws std::bad_alloc when there is no room.
void* AllocateLargeBlock(std::size_t bytes);
// Gives back a block of AllocateLargeBlock or ResizeLargeBlock, with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;
// The block (of bytes, or null with 0) resized to newBytes, 0 included, keeping its first bytes;
// it may move. Throws std::bad_alloc when there is no room, the block left as it was.
void* ResizeLargeBlock(void* block, std::size_t bytes, std::size_t newBytes);

// A standard allocator over these blocks, for the containers of such arrays.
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
    void deallocate(T* pointer, std::size_t count) noexcept { FreeLargeBlock(pointer, count * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace Platform_ns
