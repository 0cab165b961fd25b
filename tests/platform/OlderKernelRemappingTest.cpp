// The stand-in for the older kernels' mremap, and the allocator where the kernel refuses to resize
// or move a block at all. This executable's mremap is the stand-in.
#include "ResizePaths.h"
#include "platform/LargeBlockAllocator.h"
#include "support/AddressSpaceLimit.h"
#include "support/Mappings.h"
#include "support/OlderKernelRemapping.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>

namespace {

using TestSupport_ns::OccupantsKeepTheirBytes;
using TestSupport_ns::RefusedMoves;
using TestSupport_ns::RefuseRemapping;

const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// The stand-in refuses while it lives, as a kernel without room for any growth or move.
class Refusal {
public:
    Refusal() { RefuseRemapping(true); }
    ~Refusal() { RefuseRemapping(false); }
};

// Two pages of different protection are two mappings: newer kernels move them together, the
// older ones refuse and leave the destination unmapped, where another mapping may then land; both
// shrink them in place.
TEST(OlderKernelRemapping, RefusesToMoveARangeOfTwoMappings)
{
    auto* pages = static_cast<std::uint8_t*>(
        ::mmap(nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(::mprotect(pages + pageSize, pageSize, PROT_READ), 0);
    void* destination = ::mmap(nullptr, 2 * pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(destination, MAP_FAILED);

    const std::size_t refusedBefore = RefusedMoves();
    errno = 0;
    EXPECT_EQ(::mremap(pages, 2 * pageSize, 2 * pageSize, MREMAP_MAYMOVE | MREMAP_FIXED, destination), MAP_FAILED);
    EXPECT_EQ(errno, EFAULT);
    EXPECT_EQ(RefusedMoves(), refusedBefore + 1);
    // The stand-in's own mapping took the destination's place.
    EXPECT_EQ(TestSupport_ns::Occupants(), 1u);
    EXPECT_TRUE(OccupantsKeepTheirBytes());
    TestSupport_ns::ReleaseOccupants();
    EXPECT_FALSE(TestSupport_ns::IsMapped(destination));
    EXPECT_EQ(::mremap(pages, 2 * pageSize, 3 * pageSize, MREMAP_MAYMOVE), MAP_FAILED);
    EXPECT_EQ(errno, EFAULT);

    EXPECT_EQ(::mremap(pages, 2 * pageSize, pageSize, 0), pages);
    EXPECT_FALSE(TestSupport_ns::IsMapped(pages + pageSize));
    // One mapping is still resized.
    void* grown = ::mremap(pages, pageSize, 4 * pageSize, MREMAP_MAYMOVE);
    ASSERT_NE(grown, MAP_FAILED);
    EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(grown, 4 * pageSize));
    ::munmap(grown, 4 * pageSize);
}

// Where no block may grow or move, each is copied into a new one and the old one given back; no
// other mapping is touched, not even one that lands where the kernel unmapped a refused
// destination.
TEST(RefusedRemapping, EveryResizeCopiesTheBytesIntoOneMapping)
{
    const std::size_t refusedBefore = RefusedMoves();
    {
        Refusal refusal;
        ResizePaths_ns::ResizeAlongEveryPath(ResizePaths_ns::Growth::Copied);
    }
    EXPECT_GT(RefusedMoves(), refusedBefore);
    EXPECT_TRUE(OccupantsKeepTheirBytes());
    TestSupport_ns::ReleaseOccupants();
}

// A block that uses huge pages, grown where it cannot move: the mapping that another thread could
// put where a refused destination was keeps its bytes, and so does the block, in one mapping.
TEST(RefusedRemapping, ARefusalTouchesNothingButTheBlock)
{
    using namespace ResizePaths_ns;
    const std::size_t bytes = 3 * mebibyte;
    const std::size_t newBytes = 9 * mebibyte;
    auto* block = static_cast<std::uint8_t*>(Platform_ns::AllocateLargeBlock(bytes));
    Number(block, 0, bytes);
    std::uint8_t* grown = nullptr;
    {
        Refusal refusal;
        grown = static_cast<std::uint8_t*>(Platform_ns::ResizeLargeBlock(block, bytes, newBytes));
    }
    EXPECT_TRUE(OccupantsKeepTheirBytes());
    TestSupport_ns::ReleaseOccupants();
    EXPECT_TRUE(IsNumbered(grown, bytes));
    EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(grown, newBytes));
    Platform_ns::FreeLargeBlock(grown, newBytes);
}

// Room for the growth but not for a copy, and the kernel refuses to move the block: memory has
// run out, and the block stays as it was.
TEST(RefusedRemapping, ABlockWithoutRoomToGrowIsLeftAsItWas)
{
    using namespace ResizePaths_ns;
    const std::size_t bytes = 8 * mebibyte;
    auto* block = static_cast<std::uint8_t*>(Platform_ns::AllocateLargeBlock(bytes));
    Number(block, 0, bytes);
    const std::size_t refusedBefore = RefusedMoves();
    {
        Refusal refusal;
        TestSupport_ns::AddressSpaceLimit limit(12 * mebibyte);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_THROW(Platform_ns::ResizeLargeBlock(block, bytes, 16 * mebibyte), std::bad_alloc);
    }
    // The move was tried and refused before the copy was.
    EXPECT_GT(RefusedMoves(), refusedBefore);
    EXPECT_TRUE(IsNumbered(block, bytes));
    EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(block, bytes));
    EXPECT_TRUE(OccupantsKeepTheirBytes());
    TestSupport_ns::ReleaseOccupants();
    Platform_ns::FreeLargeBlock(block, bytes);
}

} // namespace
