#include "frame/BoundedByteBuffer.h"

#include "platform/LargeBlockAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace StreamConvenience_ns {

namespace {
constexpr std::size_t firstCapacity = 64 * 1024;
} // namespace

BoundedByteBuffer::~BoundedByteBuffer()
{
    std::free(bytes);
}

void BoundedByteBuffer::Reset(std::size_t newLimit)
{
    size = 0;
    limit = newLimit;
}

void BoundedByteBuffer::Release()
{
    std::free(bytes);
    bytes = nullptr;
    size = 0;
    capacity = 0;
}

std::size_t BoundedByteBuffer::MakeRoom(std::size_t wanted)
{
    const std::size_t allowed = std::min(wanted, limit - size);
    if (capacity - size < allowed) {
        const std::size_t doubled = capacity > limit / 2 ? limit : 2 * capacity;
        Reallocate(std::min(limit, std::max({doubled, firstCapacity, size + allowed})));
    }
    return allowed;
}

void BoundedByteBuffer::ShrinkTo(std::size_t newSize)
{
    size = std::min(size, newSize);
    if (size == 0) {
        Release();
    } else if (size < capacity) {
        Reallocate(size);
    }
}

// Where huge pages serve, a large block grows into a new block that uses them, its bytes copied
// (few page faults either way); elsewhere realloc moves it without copying. It shrinks in place.
void BoundedByteBuffer::Reallocate(std::size_t newCapacity)
{
    if (newCapacity > capacity && Platform_ns::UsesHugePages(newCapacity)) {
        void* grown = Platform_ns::AllocateLargeBlock(newCapacity);
        if (size != 0) {
            std::memcpy(grown, bytes, size);
        }
        std::free(bytes);
        bytes = static_cast<std::uint8_t*>(grown);
        capacity = newCapacity;
        return;
    }
    void* moved = std::realloc(bytes, newCapacity);
    if (moved == nullptr) {
        throw std::bad_alloc();
    }
    bytes = static_cast<std::uint8_t*>(moved);
    capacity = newCapacity;
}

} // namespace StreamConvenience_ns
