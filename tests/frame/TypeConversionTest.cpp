/*
 * Tests the TypeConversion helpers: splitting and joining 16- and 32-bit values as little-endian
 * bytes, narrowing and widening between char16_t units and bytes one unit at a time, decimal text
 * of 64-bit numbers, copying bytes with those outside printable ASCII replaced, and clamping
 * 64-bit values to the int32 range.
 */
#include "frame/TypeConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using namespace TypeConversion_ns;
using Bytes = std::vector<std::uint8_t>;

TEST(TypeConversion, SplitsAndJoinsLittleEndianBytes)
{
    std::array<std::uint8_t, 4> four{};
    SplitUInt32LE(0x12345678, four.data());
    EXPECT_EQ(Bytes(four.begin(), four.end()), (Bytes{0x78, 0x56, 0x34, 0x12}));
    SplitUInt32LE(static_cast<std::uint32_t>(-1), four.data());
    EXPECT_EQ(Bytes(four.begin(), four.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    std::array<std::uint8_t, 2> two{};
    SplitUInt16LE(0xABCD, two.data());
    EXPECT_EQ(Bytes(two.begin(), two.end()), (Bytes{0xCD, 0xAB}));
    // 0x12345 cast to 16 bits is 0x2345, so the bytes are 45 23.
    SplitUInt16LE(static_cast<std::uint16_t>(0x12345), two.data());
    EXPECT_EQ(Bytes(two.begin(), two.end()), (Bytes{0x45, 0x23}));

    const std::uint8_t value[] = {0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(JoinUInt32LE(value), 0x12345678u);
    const std::uint8_t allSet[] = {0xFF, 0xFF, 0xFF, 0xFF};
    // All bits set join to 0xFFFFFFFF, which reads as -1 once cast to int32.
    EXPECT_EQ(static_cast<std::int32_t>(JoinUInt32LE(allSet)), -1);
}

TEST(TypeConversion, NarrowsAndWidensUnitByUnit)
{
    // Narrowing keeps the low byte of each unit: U+0141 becomes 0x41, 'A', and the zero unit
    // stays, so the result is three chars.
    EXPECT_EQ(NarrowString(std::u16string{u'A', u'\u0141', u'\0'}), std::string("AA\0", 3));
    EXPECT_EQ(NarrowString(u""), "");
    // Widening a C string stops at its first zero, so 'B' is dropped; 0xE9 widens to U+00E9, not
    // to a sign-extended unit.
    EXPECT_EQ(WidenString("A\xE9\0B"), (std::u16string{u'A', u'\u00E9'}));
    EXPECT_EQ(WidenString(""), u"");
    const std::uint8_t bytes[] = {0x41, 0x00, 0x42};
    // With an explicit count the zero byte is kept as a unit.
    EXPECT_EQ(WidenBytes(bytes, 3), (std::u16string{u'A', u'\0', u'B'}));
    EXPECT_EQ(WidenBytes(bytes, 0), u"");
}

TEST(TypeConversion, WritesNumbersInPlainDecimal)
{
    EXPECT_EQ(NumberToWideString(0), u"0");
    EXPECT_EQ(NumberToWideString(-1), u"-1");
    EXPECT_EQ(NumberToWideString(4294967295), u"4294967295");
    EXPECT_EQ(NumberToWideString(std::numeric_limits<std::int64_t>::max()), u"9223372036854775807");
    EXPECT_EQ(NumberToWideString(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(TypeConversion, ReplacesEveryByteOutsidePrintableAscii)
{
    // 0x09, 0x7F and 0xE9 are replaced by the blank; 0x7E and 0x20 fall in the printable range and
    // are copied.
    const std::uint8_t input[] = {0x41, 0x09, 0x7E, 0x7F, 0xE9, 0x20};
    std::array<std::uint8_t, 6> output{};
    const auto end = CopyReplacingControlCharacters(std::begin(input), std::end(input), output.begin(), ' ');
    EXPECT_EQ(end, output.end());
    EXPECT_EQ(Bytes(output.begin(), output.end()), (Bytes{0x41, 0x20, 0x7E, 0x20, 0x20, 0x20}));
}

TEST(TypeConversion, HoldsSixtyFourBitValuesToTheThirtyTwoBitRange)
{
    EXPECT_EQ(SaturateToInt32(0), 0);
    EXPECT_EQ(SaturateToInt32(-5), -5);
    EXPECT_EQ(SaturateToInt32(2147483647), 2147483647);
    // Anything above 2147483647 clamps to it; anything below the int32 minimum clamps to the
    // minimum.
    EXPECT_EQ(SaturateToInt32(2147483648), 2147483647);
    EXPECT_EQ(SaturateToInt32(3000000000), 2147483647);
    EXPECT_EQ(SaturateToInt32(-2147483649), std::numeric_limits<std::int32_t>::min());
}

} // namespace
