/*
 * Replaces mremap: growths and moves are first checked against /proc/self/maps, which is parsed by
 * hand in a static buffer without the C allocator, and are refused when the old range crosses a
 * mapping's end or when refusing is on. A refused fixed destination is unmapped and then, through
 * Occupy, filled with a stamped anonymous mapping that is recorded in a fixed table of at most 256
 * entries; OccupantsKeepTheirBytes and ReleaseOccupants later test each entry by its mapping and
 * its stamps. Everything else goes straight to the system call.
 */
#include "support/OlderKernelRemapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>

namespace {

bool refusing = false;
std::size_t refusedMoves = 0;

// The mappings put where a refused fixed destination was unmapped, and the stamp on the first and
// last page of each.
struct Occupant {
    std::uint8_t* start;
    std::size_t length;
};
constexpr std::size_t mostOccupants = 256;
Occupant occupants[mostOccupants];
std::size_t occupantCount = 0;
constexpr std::uint8_t occupantStamp = 0xa5;

// Maps over a destination that was just unmapped, as another thread's mmap could.
void Occupy(void* destination, std::size_t length)
{
    // A full table or a zero length records nothing, so Occupants never exceeds 256 and the stamp
    // written at length - 1 never underflows.
    if (occupantCount == mostOccupants || length == 0) {
        return;
    }
    // MAP_FIXED_NOREPLACE fails rather than replace anything mapped there since the unmapping; a
    // mapping placed anywhere else is given back and not recorded.
    void* mapped = reinterpret_cast<void*>(::syscall(SYS_mmap, destination, length, PROT_READ | PROT_WRITE,
                                                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0));
    if (mapped != destination) {
        if (mapped != MAP_FAILED) {
            ::syscall(SYS_munmap, mapped, length);
        }
        return;
    }
    auto* start = static_cast<std::uint8_t*>(mapped);
    start[0] = occupantStamp;
    start[length - 1] = occupantStamp;
    occupants[occupantCount++] = {start, length};
}

// The mappings as /proc/self/maps lists them; read without the C allocator, which may be busy.
char maps[std::size_t{1} << 20];

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::uintptr_t ReadHex(const char*& at, const char* end)
{
    std::uintptr_t value = 0;
    for (; at != end && IsHexDigit(*at); ++at) {
        value = value * 16 + static_cast<std::uintptr_t>(*at <= '9' ? *at - '0' : *at - 'a' + 10);
    }
    return value;
}

// Whether the bytes from start to end lie inside one line of /proc/self/maps.
bool InsideOneMapping(std::uintptr_t start, std::uintptr_t end)
{
    const int file = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    std::size_t length = 0;
    ssize_t got = 0;
    while (length < sizeof maps && (got = ::read(file, maps + length, sizeof maps - length)) > 0) {
        length += static_cast<std::size_t>(got);
    }
    ::close(file);
    const char* const stop = maps + length;
    for (const char* line = maps; line != stop;) {
        const std::uintptr_t from = ReadHex(line, stop);
        if (line != stop && *line == '-') {
            ++line;
        }
        const std::uintptr_t to = ReadHex(line, stop);
        if (from <= start && start < to) {
            return end <= to;
        }
        while (line != stop && *line++ != '\n') {
        }
    }
    return false;
}

// Still mapped where it was put, with its stamps: what lies there now is the occupant's own.
bool IsIntact(const Occupant& occupant)
{
    const auto start = reinterpret_cast<std::uintptr_t>(occupant.start);
    return InsideOneMapping(start, start + occupant.length) && occupant.start[0] == occupantStamp
           && occupant.start[occupant.length - 1] == occupantStamp;
}

} // namespace

namespace TestSupport_ns {

void RefuseRemapping(bool refuse)
{
    refusing = refuse;
}

std::size_t RefusedMoves()
{
    return refusedMoves;
}

std::size_t Occupants()
{
    return occupantCount;
}

bool OccupantsKeepTheirBytes()
{
    for (std::size_t index = 0; index < occupantCount; ++index) {
        if (!IsIntact(occupants[index])) {
            return false;
        }
    }
    return true;
}

void ReleaseOccupants()
{
    for (std::size_t index = 0; index < occupantCount; ++index) {
        // An occupant that lost its mapping or its stamps is skipped, as what lies there now
        // belongs to something else; the count is reset either way.
        if (IsIntact(occupants[index])) {
            ::syscall(SYS_munmap, occupants[index].start, occupants[index].length);
        }
    }
    occupantCount = 0;
}

} // namespace TestSupport_ns

extern "C" void* mremap(void* address, std::size_t length, std::size_t newLength, int flags, ...)
{
    void* destination = nullptr;
    const bool fixed = (flags & MREMAP_FIXED) != 0;
    if (fixed) {
        va_list arguments;
        va_start(arguments, flags);
        destination = va_arg(arguments, void*);
        va_end(arguments);
    }
    // Only a growth or a fixed move is checked; a shrink in place passes through even when
    // refusing.
    if (fixed || newLength > length) {
        const auto start = reinterpret_cast<std::uintptr_t>(address);
        if (refusing || !InsideOneMapping(start, start + length)) {
            if (fixed) {
                ::syscall(SYS_munmap, destination, newLength);
                Occupy(destination, newLength);
            }
            if ((flags & MREMAP_MAYMOVE) != 0) {
                ++refusedMoves;
            }
            // ENOMEM marks a refusal by choice and EFAULT a range that crosses mappings; refusing
            // takes precedence when both hold.
            errno = refusing ? ENOMEM : EFAULT;
            return MAP_FAILED;
        }
    }
    return reinterpret_cast<void*>(::syscall(SYS_mremap, address, length, newLength, flags, destination));
}
