// One block resized through every kind of change: grown in place, grown by moving, grown into huge
// pages, shrunk, shrunk and grown again, across the sizes where the allocator changes its ways.
#pragma once

#include "platform/LargeBlockAllocator.h"
#include "support/Mappings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ResizePaths_ns {

using Path = std::vector<std::size_t>;

constexpr std::size_t kibibyte = 1024;
constexpr std::size_t mebibyte = kibibyte * kibibyte;

inline std::vector<Path> ResizePaths()
{
    std::vector<Path> paths = {
        {mebibyte, 3 * mebibyte, 3 * mebibyte / 2, 7 * mebibyte / 4},
        {mebibyte, 2 * mebibyte, 4 * mebibyte, 8 * mebibyte, 16 * mebibyte, 32 * mebibyte, 64 * mebibyte,
         128 * mebibyte},
        {3 * mebibyte / 2, 2 * mebibyte - 1, 2 * mebibyte + 1, 5 * mebibyte, 5 * mebibyte + 4096},
        {9 * mebibyte, 2 * mebibyte + 1, 2 * mebibyte - 1, 128 * kibibyte, 128 * kibibyte - 1, 6 * mebibyte},
        {100000, 300000, 200, 3 * mebibyte, 41 * mebibyte, 7 * mebibyte + 5},
        // To nothing and back, from either kind of block.
        {1000, 0, 5000, 0, 200000},
        {3 * mebibyte, 0, 3 * mebibyte},
    };
    // Every pair around the sizes where blocks become mappings and use huge pages, and around
    // the pages of each.
    const std::size_t boundaries[] = {128 * kibibyte - 1, 128 * kibibyte,     128 * kibibyte + 1,
                                      132 * kibibyte - 1, 132 * kibibyte + 1, 2 * mebibyte - 4097,
                                      2 * mebibyte - 1,   2 * mebibyte,       2 * mebibyte + 1,
                                      2 * mebibyte + 4097};
    for (const std::size_t from : boundaries) {
        for (const std::size_t to : boundaries) {
            if (from != to) {
                paths.push_back({from, to});
            }
        }
    }
    return paths;
}

inline void Number(std::uint8_t* bytes, std::size_t from, std::size_t to)
{
    for (std::size_t index = from; index < to; ++index) {
        bytes[index] = static_cast<std::uint8_t>(index % 251);
    }
}

inline bool IsNumbered(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        if (bytes[index] != static_cast<std::uint8_t>(index % 251)) {
            return false;
        }
    }
    return true;
}

// How a large block grows: by its pages moving where the kernel finds room, or, where the kernel
// refuses that, by its bytes being copied into a fresh block.
enum class Growth { Remapped, Copied };

// Checks a block along the path: after each change it keeps its bytes and lies in one mapping;
// one that uses huge pages is advised, and aligned when it is a fresh block; a mapping left behind
// is given back.
inline void ResizeAlong(const Path& path, Growth growth)
{
    using namespace Platform_ns;
    auto* block = static_cast<std::uint8_t*>(ResizeLargeBlock(nullptr, 0, path.front()));
    std::size_t bytes = path.front();
    Number(block, 0, bytes);
    for (auto newBytes = path.begin() + 1; newBytes != path.end(); ++newBytes) {
        SCOPED_TRACE(std::to_string(bytes) + " to " + std::to_string(*newBytes));
        auto* resized = static_cast<std::uint8_t*>(ResizeLargeBlock(block, bytes, *newBytes));
        ASSERT_TRUE(IsNumbered(resized, std::min(bytes, *newBytes)));
        Number(resized, std::min(bytes, *newBytes), *newBytes);
        if (IsLargeBlock(*newBytes)) {
            EXPECT_TRUE(TestSupport_ns::LiesInOneMapping(resized, *newBytes));
            EXPECT_FALSE(TestSupport_ns::IsInTheHeap(resized));
        }
        const bool fresh = !IsLargeBlock(bytes) || (growth == Growth::Copied && *newBytes > bytes);
        if (UsesHugePages(*newBytes)) {
            if (fresh) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(resized) % hugePageSize, 0u);
            }
            EXPECT_TRUE(TestSupport_ns::IsAdvisedToUseHugePages(resized));
            EXPECT_TRUE(TestSupport_ns::IsAdvisedToUseHugePages(resized + *newBytes - 1));
        }
        if (resized != block && IsLargeBlock(bytes)) {
            EXPECT_FALSE(TestSupport_ns::IsMapped(block));
        }
        block = resized;
        bytes = *newBytes;
    }
    FreeLargeBlock(block, bytes);
    if (IsLargeBlock(bytes)) {
        EXPECT_FALSE(TestSupport_ns::IsMapped(block));
    }
}

inline void ResizeAlongEveryPath(Growth growth)
{
    for (const auto& path : ResizePaths()) {
        SCOPED_TRACE("a path from " + std::to_string(path.front()) + " to " + std::to_string(path.back()));
        ResizeAlong(path, growth);
    }
}

} // namespace ResizePaths_ns
