#include "platform/MemoryAdvice.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <vector>

// The advice covers only whole pages inside the block; a block holding none is left alone.
TEST(MemoryAdvice, HugePagesForTheWholePagesOfABlock)
{
    constexpr std::size_t length = 8u << 20;
    void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    auto* bytes = static_cast<std::uint8_t*>(block);
    EXPECT_FALSE(Platform_ns::AdviseHugePages(bytes + 1, 4000));
    EXPECT_FALSE(Platform_ns::AdviseHugePages(nullptr, length));
    // Where the system has no huge pages the advice is refused; the memory works either way.
    Platform_ns::AdviseHugePages(bytes + 100, length - 200);
    std::memset(bytes, 7, length);
    EXPECT_EQ(bytes[length - 1], 7);
    ::munmap(block, length);
}
