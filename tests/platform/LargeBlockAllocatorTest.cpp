#include "platform/LargeBlockAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Platform_ns::AllocateLargeBlock;
using Platform_ns::hugePageSize;
using Platform_ns::LargeBlockAllocator;

// The flags of the mapping that holds the address, from /proc/self/smaps; empty when not found.
std::string MappingFlags(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            inMapping = start <= wanted && wanted < end;
        } else if (inMapping && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return {};
}

bool HasAdviceFlag(const std::string& flags)
{
    return flags.find(" hg") != std::string::npos;
}

TEST(LargeBlockAllocator, LargeBlocksAreAlignedAndAdvisedToUseHugePages)
{
    if (!Platform_ns::HugePagesAvailable()) {
        GTEST_SKIP() << "this system gives no transparent huge pages to advised memory";
    }
    for (const std::size_t bytes : {hugePageSize, hugePageSize + 1, 5 * hugePageSize - 4, 40 * hugePageSize}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % hugePageSize, 0u);
        EXPECT_TRUE(HasAdviceFlag(MappingFlags(block)));
        EXPECT_TRUE(HasAdviceFlag(MappingFlags(block + bytes - 1)));
        block[0] = 1;
        block[bytes - 1] = 2;
        std::free(block);
    }
}

TEST(LargeBlockAllocator, SmallBlocksAreOrdinaryAndEveryBlockIsFreedWithFree)
{
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, hugePageSize - 1}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        if (bytes != 0) {
            block[bytes - 1] = 7;
        }
        std::free(block);
    }
}

TEST(LargeBlockAllocator, ServesAVectorAndRefusesSizesBeyondMemory)
{
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> values;
    const std::size_t count = hugePageSize; // four huge pages of values
    values.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        values.push_back(static_cast<std::int32_t>(index));
    }
    EXPECT_EQ(values[count - 1], static_cast<std::int32_t>(count - 1));
    if (Platform_ns::HugePagesAvailable()) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % hugePageSize, 0u);
    }

    LargeBlockAllocator<std::int32_t> allocator;
    EXPECT_THROW(allocator.allocate(std::numeric_limits<std::size_t>::max() / 2), std::bad_array_new_length);
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() - 1), std::bad_alloc);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer ends the process on such a request instead of refusing it.
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
#endif
}

} // namespace
