// The stand-in for the older kernels' mremap, and the allocator where the kernel refuses to resize
// or move a block at all. This executable's mremap is the stand-in.
#include "ResizePaths.h"
#include "platform/LargeBlockAllocator.h"
#include "support/Mappings.h"
#include "support/OlderKernelRemapping.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <new>

namespace {

using TestSupport_ns::RefusedRemaps;
using TestSupport_ns::RefuseRemapping;

const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// The stand-in refuses while it lives, as a kernel without room for any growth or move.
class Refusal {
public:
    Refusal() { RefuseRemapping(true); }
    ~Refusal() { RefuseRemapping(false); }
};

// Two pages of different protection are two mappings: newer kernels move them together, the
// older ones refuse and leave the destination unmapped; both shrink them in place.
TEST(OlderKernelRemapping, RefusesToMoveARangeOfTwoMappings)
{
    auto* pages = static_cast<std::uint8_t*>(
        ::mmap(nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(::mprotect(pages + pageSize, pageSize, PROT_READ), 0);
    void* destination = ::mmap(nullptr, 2 * pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(destination, MAP_FAILED);

    const std::size_t refusedBefore = RefusedRemaps();
    errno = 0;
    EXPECT_EQ(::mremap(pages, 2 * pageSize, 2 * pageSize, MREMAP_MAYMOVE | MREMAP_FIXED, destination), MAP_FAILED);
    EXPECT_EQ(errno, EFAULT);
    EXPECT_EQ(RefusedRemaps(), refusedBefore + 1);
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

// Where no block may grow or move, each is copied into a new one and the old one given back.
TEST(RefusedRemapping, EveryResizeCopiesTheBytesIntoOneMapping)
{
    const std::size_t refusedBefore = RefusedRemaps();
    {
        Refusal refusal;
        ResizePaths_ns::ResizeAlongEveryPath();
    }
    EXPECT_GT(RefusedRemaps(), refusedBefore);
}

// The address space of this process, from /proc/self/statm (in pages).
std::size_t AddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * pageSize;
}

// With no room for the copy either, memory has run out: the block stays as it was.
TEST(RefusedRemapping, ABlockWithoutRoomToGrowIsLeftAsItWas)
{
    using namespace ResizePaths_ns;
    const std::size_t bytes = 3 * mebibyte;
    auto* block = static_cast<std::uint8_t*>(Platform_ns::AllocateLargeBlock(bytes));
    Number(block, 0, bytes);
    Refusal refusal;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
    const rlimit lowered{AddressSpace() + 16 * mebibyte, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &lowered), 0);
    EXPECT_THROW(Platform_ns::ResizeLargeBlock(block, bytes, 64 * mebibyte), std::bad_alloc);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    EXPECT_TRUE(IsNumbered(block, bytes));
    EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(block, bytes));
    Platform_ns::FreeLargeBlock(block, bytes);
}

} // namespace
