/*
 * Replaces the C allocator's entry points and the mapping calls with versions that forward to
 * glibc's __libc_ functions or straight to the system calls, and, while the counting flag is on,
 * add to an allocation count and to a running byte total whose highest value is kept. Heap blocks
 * are measured by malloc_usable_size, which can exceed the size asked for, and mappings are
 * measured in whole pages. StartCountingAllocations zeroes all three figures before raising the
 * flag, so each counting starts from nothing.
 */
#include "support/CountedAllocations.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
bool counting = false;
std::size_t allocations = 0;
std::int64_t heldBytes = 0;
std::int64_t peakBytes = 0;

void Count()
{
    if (counting) {
        ++allocations;
    }
}

void Held(void* pointer)
{
    if (counting && pointer != nullptr) {
        heldBytes += static_cast<std::int64_t>(malloc_usable_size(pointer));
        peakBytes = std::max(peakBytes, heldBytes);
    }
}

void GivenBack(void* pointer)
{
    if (counting && pointer != nullptr) {
        heldBytes -= static_cast<std::int64_t>(malloc_usable_size(pointer));
    }
}

// Rounds up to a multiple of the page size: with 4096-byte pages, a length of 5000 counts as 8192
// and one of 4096 as 4096.
std::int64_t WholePages(std::size_t length)
{
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return static_cast<std::int64_t>((length + pageSize - 1) / pageSize * pageSize);
}

void MappingChanged(std::int64_t bytes)
{
    if (counting) {
        heldBytes += bytes;
        peakBytes = std::max(peakBytes, heldBytes);
    }
}
} // namespace

namespace TestSupport_ns {

void StartCountingAllocations()
{
    allocations = 0;
    heldBytes = 0;
    peakBytes = 0;
    counting = true;
}

std::size_t StopCountingAllocations()
{
    counting = false;
    return allocations;
}

std::size_t PeakAllocatedBytes()
{
    return static_cast<std::size_t>(peakBytes);
}

long long HeldAllocatedBytes()
{
    return heldBytes;
}

} // namespace TestSupport_ns

extern "C" {
void* malloc(std::size_t size)
{
    Count();
    void* pointer = __libc_malloc(size);
    Held(pointer);
    return pointer;
}

void* calloc(std::size_t count, std::size_t size)
{
    Count();
    void* pointer = __libc_calloc(count, size);
    Held(pointer);
    return pointer;
}

// A block that moves counts as held twice at that moment, as if it were copied.
void* realloc(void* pointer, std::size_t size)
{
    Count();
    const std::int64_t oldSize =
        counting && pointer != nullptr ? static_cast<std::int64_t>(malloc_usable_size(pointer)) : 0;
    void* moved = __libc_realloc(pointer, size);
    // A failed realloc leaves the old block held, so nothing changes; a size of 0 that returns
    // null is counted as giving the old block back.
    if (counting && (moved != nullptr || size == 0)) {
        const std::int64_t newSize = moved != nullptr ? static_cast<std::int64_t>(malloc_usable_size(moved)) : 0;
        // The new size is added on top of the old one unless the block stayed put: with 100 held
        // including a 32-byte block, a move to a 64-byte block peaks at 164, growing in place
        // peaks at 132, and either way held becomes 132.
        peakBytes = std::max(peakBytes, heldBytes + newSize - (moved == pointer ? oldSize : 0));
        heldBytes += newSize - oldSize;
    }
    return moved;
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    Count();
    void* pointer = __libc_memalign(alignment, size);
    Held(pointer);
    return pointer;
}

void* memalign(std::size_t alignment, std::size_t size)
{
    return aligned_alloc(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    // Accepts only a power of two that is a multiple of the pointer size: with 8-byte pointers, 24
    // and 4 both give EINVAL, and *result is left untouched on either error.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* pointer = aligned_alloc(alignment, size);
    if (pointer == nullptr) {
        return ENOMEM;
    }
    *result = pointer;
    return 0;
}

void free(void* pointer)
{
    // Measured before the block is handed back, while malloc_usable_size can still read it.
    GivenBack(pointer);
    __libc_free(pointer);
}

// Anonymous mappings are memory taken as well: the large blocks are mappings of their own. Their
// pages move without being copied, so a moved mapping is never held twice. Unmapping counts as
// giving back whatever was mapped.
void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset)
{
    // Goes to the system call directly, as calling mmap here would call this replacement again;
    // only anonymous mappings are counted.
    void* mapped = reinterpret_cast<void*>(::syscall(SYS_mmap, address, length, protection, flags, file, offset));
    if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) != 0) {
        Count();
        MappingChanged(WholePages(length));
    }
    return mapped;
}

int munmap(void* address, std::size_t length)
{
    const int result = static_cast<int>(::syscall(SYS_munmap, address, length));
    if (result == 0) {
        MappingChanged(-WholePages(length));
    }
    return result;
}

// A fixed destination replaces what was mapped there, which is taken to be a mapping of its length.
void* mremap(void* address, std::size_t length, std::size_t newLength, int flags, ...)
{
    void* destination = nullptr;
    if ((flags & MREMAP_FIXED) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        destination = va_arg(arguments, void*);
        va_end(arguments);
    }
    void* moved =
        reinterpret_cast<void*>(::syscall(SYS_mremap, address, length, newLength, flags, destination));
    if (moved != MAP_FAILED) {
        if (newLength > length) {
            Count();
        }
        // With 4096-byte pages, a fixed move that grows 4096 to 8192 bytes adds 8192 - 4096 -
        // 8192, a net -4096, since the destination's old pages count as given back.
        MappingChanged(WholePages(newLength) - WholePages(length)
                       - ((flags & MREMAP_FIXED) != 0 ? WholePages(newLength) : 0));
    }
    return moved;
}
}
