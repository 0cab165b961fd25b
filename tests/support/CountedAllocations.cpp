#include "support/CountedAllocations.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
bool counting = false;
std::size_t allocations = 0;

void Count()
{
    if (counting) {
        ++allocations;
    }
}
} // namespace

namespace TestSupport_ns {

void StartCountingAllocations()
{
    allocations = 0;
    counting = true;
}

std::size_t StopCountingAllocations()
{
    counting = false;
    return allocations;
}

} // namespace TestSupport_ns

extern "C" {
void* malloc(std::size_t size)
{
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    Count();
    return __libc_realloc(pointer, size);
}

void free(void* pointer)
{
    __libc_free(pointer);
}
}
