#include "frame/BoundedByteBuffer.h"
#include "platform/LargeBlockAllocator.h"
#include "support/Mappings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using StreamConvenience_ns::BoundedByteBuffer;

// Appends count bytes numbered on from the buffer's size, in as much room as it makes; the
// bytes appended.
std::size_t AppendNumbered(BoundedByteBuffer& buffer, std::size_t count)
{
    const std::size_t room = buffer.MakeRoom(count);
    for (std::size_t index = 0; index < room; ++index) {
        buffer.End()[index] = static_cast<std::uint8_t>((buffer.Size() + index) % 251);
    }
    buffer.Append(room);
    return room;
}

void ExpectNumbered(const BoundedByteBuffer& buffer, std::size_t size)
{
    ASSERT_EQ(buffer.Size(), size);
    std::vector<std::uint8_t> expected(size);
    for (std::size_t index = 0; index < size; ++index) {
        expected[index] = static_cast<std::uint8_t>(index % 251);
    }
    EXPECT_EQ(std::memcmp(buffer.Data(), expected.data(), size), 0);
}

void CheckGrowthUpTo(std::size_t limit)
{
    BoundedByteBuffer buffer;
    buffer.Reset(limit);
    EXPECT_EQ(buffer.Size(), 0u);
    std::size_t appended = 0;
    while (appended + 7000 <= limit) {
        ASSERT_EQ(AppendNumbered(buffer, 7000), 7000u);
        appended += 7000;
    }
    EXPECT_EQ(AppendNumbered(buffer, 7000), limit - appended);
    EXPECT_EQ(buffer.MakeRoom(1), 0u);
    ExpectNumbered(buffer, limit);
    if (Platform_ns::UsesHugePages(limit)) {
        EXPECT_TRUE(TestSupport_ns::IsAdvisedToUseHugePages(buffer.Data()));
        EXPECT_TRUE(TestSupport_ns::IsAdvisedToUseHugePages(buffer.Data() + limit - 1));
    }

    buffer.ShrinkTo(100001);
    ExpectNumbered(buffer, 100001);
    buffer.ShrinkTo(200000); // no larger than it is
    ExpectNumbered(buffer, 100001);
    EXPECT_EQ(AppendNumbered(buffer, 10), 10u);
    ExpectNumbered(buffer, 100011);

    buffer.Reset(0);
    EXPECT_EQ(buffer.Size(), 0u);
    EXPECT_EQ(buffer.MakeRoom(1), 0u);

    // Emptied with its room kept, or given back: the bytes start again from the first.
    for (const bool release : {false, true}) {
        if (release) {
            buffer.Release();
        }
        buffer.Reset(limit);
        EXPECT_EQ(AppendNumbered(buffer, 5000), 5000u);
        ExpectNumbered(buffer, 5000);
    }
}

// The bytes survive every growth, also into the large blocks that may use huge pages; the room
// made stops at the limit.
TEST(BoundedByteBuffer, GrowsUpToItsLimitKeepingItsBytes)
{
    for (const std::size_t limit : {std::size_t{300000}, 6 * Platform_ns::hugePageSize + 12345}) {
        SCOPED_TRACE(limit);
        CheckGrowthUpTo(limit);
    }
}

// Shrunk, emptied with a lower limit and filled again, as the inflate stream uses it from one file
// to the next: its room, shrunk in place and then grown, keeps the bytes.
TEST(BoundedByteBuffer, FillsAgainAfterShrinkingToALowerLimit)
{
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    BoundedByteBuffer buffer;
    for (const std::size_t limit : {3 * mebibyte, 19 * mebibyte / 10}) {
        SCOPED_TRACE(limit);
        buffer.Reset(limit);
        while (AppendNumbered(buffer, 64 * 1024) != 0) {
        }
        ExpectNumbered(buffer, limit);
        buffer.ShrinkTo(3 * mebibyte / 2);
        ExpectNumbered(buffer, 3 * mebibyte / 2);
    }
}

} // namespace
