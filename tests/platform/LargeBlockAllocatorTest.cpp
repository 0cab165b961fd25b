#include "ResizePaths.h"
#include "platform/LargeBlockAllocator.h"
#include "support/AddressSpaceLimit.h"
#include "support/Mappings.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

// Under the address sanitizer, its allocator refuses a size it cannot serve, as the C allocator
// does, instead of ending the process.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

using Platform_ns::AllocateLargeBlock;
using Platform_ns::FreeLargeBlock;
using Platform_ns::hugePageSize;
using Platform_ns::LargeBlockAllocator;
using Platform_ns::ResizeLargeBlock;
using TestSupport_ns::AddressSpaceLimit;
using TestSupport_ns::IsAdvisedToUseHugePages;
using TestSupport_ns::IsInTheHeap;
using TestSupport_ns::IsMapped;

const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// Why a limit on the address space cannot be tried under the address sanitizer.
constexpr const char* sanitizerMapsItsOwn =
    "under the address sanitizer every block is the C allocator's, and the sanitizer's own mappings fill any limit";

bool IsHugePageAligned(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % hugePageSize == 0;
}

std::size_t WholePages(std::size_t bytes)
{
    return (bytes + pageSize - 1) / pageSize * pageSize;
}

// The first byte of each page of a block, from the page at or after from up to to, marks the
// page's place: cheap enough for many large blocks, and lost where a page is lost or moved.
void StampPages(std::uint8_t* block, std::size_t from, std::size_t to)
{
    for (std::size_t offset = WholePages(from); offset < to; offset += pageSize) {
        block[offset] = static_cast<std::uint8_t>(offset / pageSize % 251);
    }
}

bool PagesAreStamped(const std::uint8_t* block, std::size_t bytes)
{
    for (std::size_t offset = 0; offset < bytes; offset += pageSize) {
        if (block[offset] != static_cast<std::uint8_t>(offset / pageSize % 251)) {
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
    if (Platform_ns::addressSanitizer) {
        GTEST_SKIP() << "under the address sanitizer, every block is the C allocator's";
    }
    for (const std::size_t bytes : {Platform_ns::largeBlockSize, hugePageSize - 4096, hugePageSize, hugePageSize + 1,
                                    5 * hugePageSize - 4, 40 * hugePageSize}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
        block[0] = 1;
        block[bytes - 1] = 2;
        EXPECT_FALSE(IsInTheHeap(block));
        EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(block, bytes));
        if (Platform_ns::UsesHugePages(bytes)) {
            EXPECT_TRUE(IsHugePageAligned(block));
            EXPECT_TRUE(IsAdvisedToUseHugePages(block));
            EXPECT_TRUE(IsAdvisedToUseHugePages(block + bytes - 1));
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

// Every kind of change leaves a block with its bytes in one mapping, which the older kernels need
// to resize or move it again.
TEST(LargeBlockAllocator, EveryResizeKeepsTheBytesInOneMapping)
{
    ResizePaths_ns::ResizeAlongEveryPath(ResizePaths_ns::Growth::Remapped);
}

// Blocks of different sizes taken, grown and given back in turn, among small ones: the process
// holds no more after each round than after the second.
TEST(LargeBlockAllocator, BlocksOfDifferentSizesInTurnLeaveTheResidentMemoryWhereItWas)
{
    if (Platform_ns::addressSanitizer) {
        GTEST_SKIP() << TestSupport_ns::quarantineHoldsFreedBlocks;
    }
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
        afterRounds.push_back(TestSupport_ns::AnonymousResidentBytes());
    }
    for (std::size_t round = 2; round < afterRounds.size(); ++round) {
        SCOPED_TRACE(round + 1);
        EXPECT_LE(afterRounds[round], afterRounds[1] + 4 * TestSupport_ns::mebibyte);
    }
}

// A growth that cannot take place needs room for the growth alone, not for a second copy of the
// block; a fresh block needs room for itself, not for the slack that aligns it.
TEST(LargeBlockAllocator, GrowsAndAllocatesWhereTheAddressSpaceHoldsTheNewBytesAlone)
{
    if (Platform_ns::addressSanitizer) {
        GTEST_SKIP() << sanitizerMapsItsOwn;
    }
    const std::size_t unaligned = 10 * mebibyte + pageSize; // 12 MiB in whole huge pages
    {
        AddressSpaceLimit limit(11 * mebibyte);
        ASSERT_TRUE(limit.IsSet());
        void* fresh = nullptr;
        EXPECT_NO_THROW(fresh = AllocateLargeBlock(unaligned));
        if (fresh != nullptr) {
            EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(fresh, unaligned));
            if (Platform_ns::UsesHugePages(unaligned)) {
                EXPECT_TRUE(IsAdvisedToUseHugePages(fresh));
            }
            FreeLargeBlock(fresh, unaligned);
        }
    }

    const std::size_t bytes = 32 * mebibyte;
    const std::size_t newBytes = 40 * mebibyte;
    auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(bytes));
    StampPages(block, 0, bytes);
    // A page right after the block keeps it from growing in place.
    void* neighbour = ::mmap(block + bytes, pageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    std::uint8_t* grown = nullptr;
    {
        AddressSpaceLimit limit(16 * mebibyte);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_NO_THROW(grown = static_cast<std::uint8_t*>(ResizeLargeBlock(block, bytes, newBytes)));
    }
    if (grown != nullptr) {
        EXPECT_TRUE(PagesAreStamped(grown, bytes));
        EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(grown, newBytes));
        if (Platform_ns::UsesHugePages(newBytes)) {
            EXPECT_TRUE(IsAdvisedToUseHugePages(grown));
            EXPECT_TRUE(IsAdvisedToUseHugePages(grown + newBytes - 1));
        }
        FreeLargeBlock(grown, newBytes);
    } else {
        FreeLargeBlock(block, bytes);
    }
    if (neighbour != MAP_FAILED) {
        ::munmap(neighbour, pageSize);
    }
}

// Random allocations, resizes and frees of large blocks with 48 MiB of address space to spare: a
// refusal comes only where the room left holds neither the growth nor a fresh block, and leaves
// the block with its bytes in one mapping.
TEST(LargeBlockAllocator, RefusesOnlyWhereNothingFits)
{
    if (Platform_ns::addressSanitizer) {
        GTEST_SKIP() << sanitizerMapsItsOwn;
    }
    struct Block {
        std::uint8_t* start = nullptr;
        std::size_t bytes = 0;
    };
    std::array<Block, 8> blocks;
    std::mt19937_64 random(32);
    std::size_t refusals = 0;
    {
        AddressSpaceLimit limit(48 * mebibyte);
        ASSERT_TRUE(limit.IsSet());
        for (int step = 0; step < 500; ++step) {
            Block& block = blocks[random() % blocks.size()];
            const std::size_t bytes = Platform_ns::largeBlockSize + random() % (16 * mebibyte);
            if (block.start != nullptr && random() % 4 == 0) {
                FreeLargeBlock(block.start, block.bytes);
                block = {};
                continue;
            }
            const std::size_t room = limit.Room();
            try {
                auto* resized = static_cast<std::uint8_t*>(ResizeLargeBlock(block.start, block.bytes, bytes));
                StampPages(resized, block.start != nullptr ? block.bytes : 0, bytes);
                block = {resized, bytes};
            } catch (const std::bad_alloc&) {
                ++refusals;
                const std::size_t needed = WholePages(bytes) - (block.start != nullptr ? WholePages(block.bytes) : 0);
                EXPECT_GT(needed, room) << "from " << block.bytes << " to " << bytes << " bytes";
                if (block.start != nullptr) {
                    EXPECT_TRUE(PagesAreStamped(block.start, block.bytes));
                    EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(block.start, block.bytes));
                }
            }
        }
    }
    EXPECT_GT(refusals, 0u);
    for (const Block& block : blocks) {
        if (block.start != nullptr) {
            EXPECT_TRUE(PagesAreStamped(block.start, block.bytes));
            FreeLargeBlock(block.start, block.bytes);
        }
    }
}

TEST(LargeBlockAllocator, ServesAVector)
{
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> values;
    for (std::size_t index = 0; index < hugePageSize; ++index) { // four huge pages of values, grown
        values.push_back(static_cast<std::int32_t>(index));
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        ASSERT_EQ(values[index], static_cast<std::int32_t>(index));
    }
    if (Platform_ns::UsesHugePages(values.capacity() * sizeof(std::int32_t))) {
        EXPECT_TRUE(IsHugePageAligned(values.data()));
    }
    const void* data = values.data();
    decltype(values)().swap(values);
    if (Platform_ns::IsLargeBlock(hugePageSize)) {
        EXPECT_FALSE(IsMapped(data));
    }
}

TEST(LargeBlockAllocator, RefusesSizesBeyondMemory)
{
    LargeBlockAllocator<std::int32_t> allocator;
    EXPECT_THROW(allocator.allocate(std::numeric_limits<std::size_t>::max() / 2), std::bad_array_new_length);
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() - 1), std::bad_alloc);
    EXPECT_THROW(AllocateLargeBlock(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
    void* block = AllocateLargeBlock(3 * mebibyte);
    EXPECT_THROW(ResizeLargeBlock(block, 3 * mebibyte, std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
    FreeLargeBlock(block, 3 * mebibyte);
}

// A read one pulse past a million pulses is an overrun that the sanitizer sees, in a large block
// as anywhere else.
TEST(LargeBlockAllocator, TheAddressSanitizerSeesAnOverrunOfALargeBlock)
{
    if (!Platform_ns::addressSanitizer) {
        GTEST_SKIP() << "only the address sanitizer sees an overrun";
    }
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> pulses(1000000, 1);
    const auto readPastTheEnd = [&pulses] {
        const volatile std::int32_t* data = pulses.data();
        std::exit(data[pulses.size()]);
    };
    EXPECT_DEATH(readPastTheEnd(), "heap-buffer-overflow");
}

} // namespace
