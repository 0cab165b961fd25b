#include "platform/LargeBlockAllocator.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace Platform_ns {

namespace {

// The kernel's settings, the chosen mode in brackets: "always [madvise] never". Newer kernels
// also have one for each page size, which may say "inherit" to follow the general one.
constexpr const char* generalHugePagesSetting = "/sys/kernel/mm/transparent_hugepage/enabled";
constexpr const char* hugePageSizeSetting = "/sys/kernel/mm/transparent_hugepage/hugepages-2048kB/enabled";

bool Chosen(std::string_view setting, std::string_view mode)
{
    return setting.find(std::string("[").append(mode).append("]")) != std::string_view::npos;
}

std::string FirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::size_t RoundUp(std::size_t bytes, std::size_t unit)
{
    if (bytes > static_cast<std::size_t>(-1) - unit) {
        throw std::bad_alloc();
    }
    return (bytes + unit - 1) / unit * unit;
}

// The C allocator's size for a small block: never 0, for which it may give back null, and
// realloc frees the block.
std::size_t SmallBlockBytes(std::size_t bytes)
{
    return std::max<std::size_t>(bytes, 1);
}

std::size_t PageSize()
{
    static const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return pageSize;
}

// The length of a large block's mapping, in whole pages. Where huge pages serve, the kernel gives
// them to the whole huge pages of the block, and small pages to the rest after them, so that the
// block takes no more memory than its bytes do.
std::size_t MappedLength(std::size_t bytes)
{
    return RoundUp(bytes, PageSize());
}

bool IsHugePageAligned(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % hugePageSize == 0;
}

// A fresh mapping of length, or null where there is no room for it.
void* TryMap(std::size_t length)
{
    void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block != MAP_FAILED ? block : nullptr;
}

void* Map(std::size_t length)
{
    void* block = TryMap(length);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

// Unmaps what lies before block and after its length in the mapping of span bytes at mapped.
void Trim(std::uint8_t* mapped, std::size_t span, std::uint8_t* block, std::size_t length)
{
    if (block != mapped) {
        ::munmap(mapped, static_cast<std::size_t>(block - mapped));
    }
    if (block + length != mapped + span) {
        ::munmap(block + length, static_cast<std::size_t>(mapped + span - (block + length)));
    }
}

// A mapping of length aligned to huge pages where the address space holds the slack for aligning
// it, else one wherever it falls; advised to use huge pages either way, which the kernel gives to
// every whole aligned huge page inside it. Newer kernels align a mapping of whole huge pages,
// which is trimmed to the length; elsewhere the length and a huge page less a page are mapped and
// trimmed to an aligned block.
void* MapForHugePages(std::size_t length)
{
    const std::size_t wholePages = RoundUp(length, hugePageSize);
    auto* mapped = static_cast<std::uint8_t*>(TryMap(wholePages));
    std::uint8_t* block = mapped;
    if (mapped != nullptr && IsHugePageAligned(mapped)) {
        Trim(mapped, wholePages, block, length);
    } else {
        if (mapped != nullptr) {
            ::munmap(mapped, wholePages);
        }
        // No overflow: the length is a huge page short of the largest size, or RoundUp threw.
        const std::size_t span = length + hugePageSize - PageSize();
        mapped = static_cast<std::uint8_t*>(TryMap(span));
        if (mapped != nullptr) {
            block = mapped + (hugePageSize - reinterpret_cast<std::uintptr_t>(mapped) % hugePageSize) % hugePageSize;
            Trim(mapped, span, block, length);
        } else {
            block = static_cast<std::uint8_t*>(Map(length));
        }
    }
    // Advice only: where it is refused, the block serves as it is.
    ::madvise(block, length, MADV_HUGEPAGE);
    return block;
}

// A fresh mapping for a large block of length bytes.
void* MapBlock(std::size_t length)
{
    return UsesHugePages(length) ? MapForHugePages(length) : Map(length);
}

// Grows or shrinks a mapping, keeping it one mapping, which kernels before 6.17 need to resize or
// move it again. It grows in place where the addresses after it are free, else its pages move to
// where the kernel finds room; only where the kernel refuses both are they copied into a fresh
// mapping. No fixed destination is given: kernels before 6.17 unmap one before they refuse, and
// another thread may have mapped there by the time that is known. A refusal therefore touches
// nothing but the block, and a growth needs room for the growth alone.
void* Remap(void* block, std::size_t length, std::size_t newLength)
{
    if (newLength <= length) {
        if (newLength < length) {
            ::munmap(static_cast<std::uint8_t*>(block) + newLength, length - newLength);
        }
        return block;
    }
    void* grown = ::mremap(block, length, newLength, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) {
        void* fresh = MapBlock(newLength);
        std::memcpy(fresh, block, length);
        ::munmap(block, length);
        return fresh;
    }
    if (UsesHugePages(newLength)) {
        ::madvise(grown, newLength, MADV_HUGEPAGE);
    }
    return grown;
}

} // namespace

bool HugePagesGiven(std::string_view generalSetting, std::string_view pageSizeSetting)
{
    if (Chosen(pageSizeSetting, "always") || Chosen(pageSizeSetting, "madvise")) {
        return true;
    }
    if (Chosen(pageSizeSetting, "never")) {
        return false;
    }
    return Chosen(generalSetting, "always") || Chosen(generalSetting, "madvise");
}

bool HugePagesAvailable()
{
    static const bool available = HugePagesGiven(FirstLine(generalHugePagesSetting), FirstLine(hugePageSizeSetting));
    return available;
}

bool UsesHugePages(std::size_t bytes)
{
    // Its mapping, in whole pages, holds a huge page or more.
    return IsLargeBlock(bytes) && bytes > hugePageSize - PageSize() && HugePagesAvailable();
}

void* AllocateLargeBlock(std::size_t bytes)
{
    if (!IsLargeBlock(bytes)) {
        void* block = std::malloc(SmallBlockBytes(bytes));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return block;
    }
    return MapBlock(MappedLength(bytes));
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (!IsLargeBlock(bytes)) {
        std::free(block);
    } else if (block != nullptr) {
        ::munmap(block, MappedLength(bytes));
    }
}

void* ResizeLargeBlock(void* block, std::size_t bytes, std::size_t newBytes)
{
    if (block == nullptr) {
        return AllocateLargeBlock(newBytes);
    }
    if (!IsLargeBlock(bytes) && !IsLargeBlock(newBytes)) {
        void* moved = std::realloc(block, SmallBlockBytes(newBytes));
        if (moved == nullptr) {
            throw std::bad_alloc();
        }
        return moved;
    }
    if (IsLargeBlock(bytes) && IsLargeBlock(newBytes)) {
        return Remap(block, MappedLength(bytes), MappedLength(newBytes));
    }
    // From the C allocator to a mapping or back: the bytes kept are those of a small block.
    void* moved = AllocateLargeBlock(newBytes);
    std::memcpy(moved, block, std::min(bytes, newBytes));
    FreeLargeBlock(block, bytes);
    return moved;
}

} // namespace Platform_ns
