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
std::size_t refused = 0;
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

} // namespace

namespace TestSupport_ns {

void RefuseRemapping(bool refuse)
{
    refusing = refuse;
}

std::size_t RefusedRemaps()
{
    return refused;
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
    if (fixed || newLength > length) {
        const auto start = reinterpret_cast<std::uintptr_t>(address);
        if (refusing || !InsideOneMapping(start, start + length)) {
            if (fixed) {
                ::syscall(SYS_munmap, destination, newLength);
            }
            ++refused;
            errno = refusing ? ENOMEM : EFAULT;
            return MAP_FAILED;
        }
    }
    return reinterpret_cast<void*>(::syscall(SYS_mremap, address, length, newLength, flags, destination));
}
