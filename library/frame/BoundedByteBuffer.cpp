/*
 * MakeRoom clamps each request to what the limit leaves. When the free room falls short, it
 * reallocates to the largest of double the room, 64 KiB and the bytes needed, never above the
 * limit. ShrinkTo trims the block or frees it.
 */
#include "frame/BoundedByteBuffer.h"

#include "platform/LargeBlockAllocator.h"

#include <algorithm>

namespace StreamConvenience_ns {

namespace {
constexpr std::size_t firstCapacity = 64 * 1024;
} // namespace

BoundedByteBuffer::~BoundedByteBuffer()
{
    Platform_ns::FreeLargeBlock(bytes, capacity);
}

void BoundedByteBuffer::Reset(std::size_t newLimit)
{
    size = 0;
    limit = newLimit;
}

void BoundedByteBuffer::Release()
{
    Platform_ns::FreeLargeBlock(bytes, capacity);
    bytes = nullptr;
    size = 0;
    capacity = 0;
}

std::size_t BoundedByteBuffer::MakeRoom(std::size_t wanted)
{
    // Once size reaches the limit this is 0, and no reallocation follows.
    const std::size_t allowed = std::min(wanted, limit - size);
    if (capacity - size < allowed) {
        // Example: with limit 100000 and capacity 65536, the capacity exceeds half the limit, so
        // growth goes straight to 100000 instead of 131072.
        const std::size_t doubled = capacity > limit / 2 ? limit : 2 * capacity;
        Reallocate(std::min(limit, std::max({doubled, firstCapacity, size + allowed})));
    }
    return allowed;
}

void BoundedByteBuffer::ShrinkTo(std::size_t newSize)
{
    size = std::min(size, newSize);
    if (size == 0) {
        // Freeing leaves bytes null with no block, rather than a zero-sized one.
        Release();
    } else if (size < capacity) {
        Reallocate(size);
    }
}

void BoundedByteBuffer::Reallocate(std::size_t newCapacity)
{
    bytes = static_cast<std::uint8_t*>(Platform_ns::ResizeLargeBlock(bytes, capacity, newCapacity));
    capacity = newCapacity;
}

} // namespace StreamConvenience_ns
