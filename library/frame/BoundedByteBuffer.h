// A byte buffer that grows geometrically as bytes are added, never past a limit set when it is
// emptied. Its room is a large block, as the large arrays of a file are: given back to the system
// when freed, and grown without copying once it is large. Emptying keeps the room, so that bytes
// of the same size come again without new memory.
#pragma once

#include "frame/GlobalTypes.h"

#include <cstddef>
#include <cstdint>

namespace StreamConvenience_ns {

class BoundedByteBuffer : GlobalTypes_ns::copy_protected {
public:
    BoundedByteBuffer() = default;
    ~BoundedByteBuffer();

    // Empties the buffer, keeping its room, and sets how many bytes it may hold.
    void Reset(std::size_t newLimit);
    // Empties the buffer and gives its memory back.
    void Release();

    const std::uint8_t* Data() const { return bytes; }
    std::size_t Size() const { return size; }

    // Makes room for up to wanted more bytes at End(), growing within the limit; the number of
    // bytes of room made, 0 once the buffer holds its limit. End() may move.
    std::size_t MakeRoom(std::size_t wanted);
    std::uint8_t* End() { return bytes + size; }
    // The count bytes written at End() join the buffer.
    void Append(std::size_t count) { size += count; }

    // Keeps the first newSize bytes (at most Size()) and gives back the memory past them; all of
    // it when none are kept.
    void ShrinkTo(std::size_t newSize);

private:
    void Reallocate(std::size_t newCapacity);

    std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    std::size_t limit = 0;
};

} // namespace StreamConvenience_ns
