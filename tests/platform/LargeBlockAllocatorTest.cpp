#include "platform/LargeBlockAllocator.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

using Platform_ns::AllocateLargeBlock;
using Platform_ns::FreeLargeBlock;
using Platform_ns::hugePageSize;
using Platform_ns::LargeBlockAllocator;
using Platform_ns::ResizeLargeBlock;
using TestSupport_ns::ResidentBytes;

// The lines of /proc/self/smaps that describe the mapping holding the address, its heading first;
// empty when no mapping holds it.
std::vector<std::string> MappingOf(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::vector<std::string> lines;
    std::string line;
    bool inMapping = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            if (inMapping) {
                break;
            }
            inMapping = start <= wanted && wanted < end;
        }
        if (inMapping) {
            lines.push_back(line);
        }
    }
    return lines;
}

bool IsMapped(const void* address)
{
    return !MappingOf(address).empty();
}

bool IsAdvised(const void* address)
{
    for (const auto& line : MappingOf(address)) {
        if (line.rfind("VmFlags:", 0) == 0) {
            return line.find(" hg") != std::string::npos;
        }
    }
    return false;
}

bool IsInTheHeap(const void* address)
{
    const auto lines = MappingOf(address);
    return !lines.empty() && lines.front().find("[heap]") != std::string::npos;
}

bool IsHugePageAligned(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % hugePageSize == 0;
}

void Number(std::uint8_t* bytes, std::size_t from, std::size_t to)
{
    for (std::size_t index = from; index < to; ++index) {
        bytes[index] = static_cast<std::uint8_t>(index % 251);
    }
}

bool IsNumbered(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        if (bytes[index] != static_cast<std::uint8_t>(index % 251)) {
            return false;
        }
    }
    return true;
}

TEST(LargeBlockAllocator, HugePagesAreGivenByTheGeneralSettingUnlessTheSettingForTheirSizeSaysOtherwise)
{
    struct Case {
        const char* general;
        const char* pageSize; // empty: the system has no setting for the size
        bool given;
    };
    const Case cases[] = {
        {"always [madvise] never", "", true},
        {"[always] madvise never", "", true},
        {"always madvise [never]", "", false},
        {"", "", false},
        {"always [madvise] never", "always [inherit] madvise never", true},
        {"always madvise [never]", "always [inherit] madvise never", false},
        {"always [madvise] never", "always inherit madvise [never]", false},
        {"[always] madvise never", "always inherit madvise [never]", false},
        {"always madvise [never]", "always inherit [madvise] never", true},
        {"always madvise [never]", "[always] inherit madvise never", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.general) + " / " + c.pageSize);
        EXPECT_EQ(Platform_ns::HugePagesGiven(c.general, c.pageSize), c.given);
    }
}

// A large block is a mapping of its own, gone the moment it is freed; where huge pages serve, one
// of a huge page or more is aligned and advised to use them.
TEST(LargeBlockAllocator, LargeBlocksAreMappingsOfTheirOwnGivenBackWhenFreed)
{
    for (const std::size_t bytes : {Platform_ns::largeBlockSize, hugePageSize - 4096, hugePageSize, hugePageSize + 1,
                                    5 * hugePageSize - 4, 40 * hugePageSize}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
        block[0] = 1;
        block[bytes - 1] = 2;
        EXPECT_FALSE(IsInTheHeap(block));
        if (bytes >= hugePageSize && Platform_ns::HugePagesAvailable()) {
            EXPECT_TRUE(IsHugePageAligned(block));
            EXPECT_TRUE(IsAdvised(block));
            EXPECT_TRUE(IsAdvised(block + bytes - 1));
        }
        FreeLargeBlock(block, bytes);
        EXPECT_FALSE(IsMapped(block));
        EXPECT_FALSE(IsMapped(block + bytes - 1));
    }
}

TEST(LargeBlockAllocator, SmallBlocksAreOrdinary)
{
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, Platform_ns::largeBlockSize - 1}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        if (bytes != 0) {
            block[bytes - 1] = 7;
        }
        FreeLargeBlock(block, bytes);
    }
}

// One block resized through every kind of change keeps its bytes; a large block it leaves behind
// is given back.
TEST(LargeBlockAllocator, ResizingKeepsTheBytesAndGivesBackTheRoomLeft)
{
    const std::size_t sizes[] = {100000,        3 * mebibyte,     7 * mebibyte + 5, 40 * mebibyte,
                                 41 * mebibyte, 6 * mebibyte + 3, hugePageSize,     mebibyte,
                                 200,           300000,           5 * hugePageSize};
    auto* block = static_cast<std::uint8_t*>(ResizeLargeBlock(nullptr, 0, sizes[0]));
    Number(block, 0, sizes[0]);
    std::size_t bytes = sizes[0];
    for (const std::size_t newBytes : std::vector<std::size_t>(std::begin(sizes) + 1, std::end(sizes))) {
        SCOPED_TRACE(std::to_string(bytes) + " to " + std::to_string(newBytes));
        auto* resized = static_cast<std::uint8_t*>(ResizeLargeBlock(block, bytes, newBytes));
        EXPECT_TRUE(IsNumbered(resized, std::min(bytes, newBytes)));
        if (resized != block && Platform_ns::IsLargeBlock(bytes)) {
            EXPECT_FALSE(IsMapped(block));
        }
        if (Platform_ns::IsLargeBlock(newBytes)) {
            EXPECT_FALSE(IsInTheHeap(resized));
        }
        if (newBytes >= hugePageSize && Platform_ns::HugePagesAvailable()) {
            EXPECT_TRUE(IsHugePageAligned(resized));
            EXPECT_TRUE(IsAdvised(resized));
            EXPECT_TRUE(IsAdvised(resized + newBytes - 1));
        }
        Number(resized, std::min(bytes, newBytes), newBytes);
        block = resized;
        bytes = newBytes;
    }
    FreeLargeBlock(block, bytes);
    EXPECT_FALSE(IsMapped(block));
}

// Blocks of different sizes taken, grown and given back in turn, among small ones: the process
// holds no more after each round than after the second.
TEST(LargeBlockAllocator, BlocksOfDifferentSizesInTurnLeaveTheResidentMemoryWhereItWas)
{
    const std::size_t sizes[] = {20 * mebibyte, 3 * mebibyte, 9 * mebibyte + 4321, 2 * mebibyte};
    std::vector<std::int64_t> afterRounds;
    for (int round = 0; round < 12; ++round) {
        std::vector<void*> small;
        std::uint8_t* held = nullptr;
        std::size_t heldBytes = 0;
        for (const std::size_t bytes : sizes) {
            auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
            std::memset(block, 1, bytes);
            small.push_back(AllocateLargeBlock(1000 + bytes % 100000));
            const std::size_t grown = bytes + bytes / 2;
            block = static_cast<std::uint8_t*>(ResizeLargeBlock(block, bytes, grown));
            std::memset(block + bytes, 2, grown - bytes);
            FreeLargeBlock(held, heldBytes);
            held = block;
            heldBytes = grown;
        }
        FreeLargeBlock(held, heldBytes);
        for (void* block : small) {
            FreeLargeBlock(block, 1);
        }
        afterRounds.push_back(ResidentBytes());
    }
    for (std::size_t round = 2; round < afterRounds.size(); ++round) {
        SCOPED_TRACE(round + 1);
        EXPECT_LE(afterRounds[round], afterRounds[1] + 4 * TestSupport_ns::mebibyte);
    }
}

TEST(LargeBlockAllocator, ServesAVectorAndRefusesSizesBeyondMemory)
{
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> values;
    for (std::size_t index = 0; index < hugePageSize; ++index) { // four huge pages of values, grown
        values.push_back(static_cast<std::int32_t>(index));
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        ASSERT_EQ(values[index], static_cast<std::int32_t>(index));
    }
    if (Platform_ns::HugePagesAvailable()) {
        EXPECT_TRUE(IsHugePageAligned(values.data()));
    }
    const void* data = values.data();
    decltype(values)().swap(values);
    EXPECT_FALSE(IsMapped(data));

    LargeBlockAllocator<std::int32_t> allocator;
    EXPECT_THROW(allocator.allocate(std::numeric_limits<std::size_t>::max() / 2), std::bad_array_new_length);
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() - 1), std::bad_alloc);
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
    void* block = AllocateLargeBlock(3 * mebibyte);
    EXPECT_THROW(ResizeLargeBlock(block, 3 * mebibyte, std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
    FreeLargeBlock(block, 3 * mebibyte);
}

} // namespace
