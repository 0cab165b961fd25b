/*
 * Checks three helpers of the frame. The first writes seconds as "minutes : seconds" for display,
 * whatever the locale. The second turns seconds into milliseconds, rounding halves away from zero
 * and clamping to the 32-bit range. The third is the parity of a byte.
 */
#include "frame/ConvertSecondsToViewingFormat.h"
#include "frame/GlobalTypes.h"
#include "frame/TypeConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace {

using namespace GlobalTypes_ns;

std::string ViewingText(double seconds)
{
    // The formatted text is narrowed so it can be compared with plain literals.
    return TypeConversion_ns::NarrowString(ConvertSecondsToViewingFormat(seconds).GetText());
}

TEST(ConvertSecondsToViewingFormat, WritesMinutesAndSeconds)
{
    // Minutes take at least two digits. Seconds keep up to eight significant digits with trailing
    // zeros dropped. For example, 65.5 gives 1 minute and 5.5 seconds, written "01 : 05.5".
    const std::pair<double, const char*> cases[] = {
        {0, "00 : 00"},
        {5.5, "00 : 05.5"},
        {65.5, "01 : 05.5"},
        {75.5, "01 : 15.5"},
        {600, "10 : 00"},
        {3600, "60 : 00"},
        {6000.25, "100 : 00.25"},
        {12.3456789012, "00 : 12.345679"},
        {3.14159265358979, "00 : 03.1415927"},
        {3599.999, "59 : 59.999"},
        {69.9999999999, "01 : 010"},  // the leading "0" is chosen before rounding
        {119.999999999, "01 : 60"},
        {40 * 60 * 60.0, "2400 : 00"}, // beyond the 16-bit minutes of old
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ViewingText(seconds), text) << seconds;
    }
}

TEST(ConvertSecondsToViewingFormat, UsesAPointWhateverTheLocale)
{
    const char* const decimalComma = "de_DE.UTF-8";
    // Both the C locale and the C++ global locale are switched, and both are restored before the
    // check, so a failure leaves neither changed.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, decimalComma) == nullptr) {
        GTEST_SKIP() << "locale " << decimalComma << " is not installed (the test command generates it)";
    }
    const std::locale previousGlobal = std::locale::global(std::locale(decimalComma));
    const std::string text = ViewingText(75.5);
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "01 : 15.5");
}

TEST(ConvertSecondsToViewingFormat, HugeValuesDoNotOverflowTheMinutes)
{
    // The minutes are held at a bounded value instead of overflowing, and NaN still gives some
    // text.
    EXPECT_EQ(ViewingText(1e30).rfind("9200000000000000000 : ", 0), 0u);
    EXPECT_FALSE(ViewingText(std::nan("")).empty());
}

TEST(SecondsToMilliseconds, RoundsHalvesAwayFromZero)
{
    // 0.0005 s rounds to 1 ms and -0.0015 s to -2 ms. Values beyond the int32 range clamp to its
    // ends, and NaN gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {0.0, 0},      {0.0004, 0},   {0.0005, 1},           {0.0015, 2},
        {-0.0015, -2}, {2.0, 2000},   {-2.0, -2000},         {1e12, 2147483647},
        {-1e12, -2147483647 - 1},     {std::nan(""), 0},     {std::numeric_limits<double>::infinity(), 2147483647},
    };
    for (const auto& [seconds, milliseconds] : cases) {
        EXPECT_EQ(SecondsToMilliseconds(seconds), milliseconds) << seconds;
    }
}

TEST(ParityBit, IsTheExclusiveOrOfAllBits)
{
    for (int byte = 0; byte < 256; ++byte) {
        // Reference parity: for byte 3 the two set bits cancel, giving false.
        bool odd = false;
        for (int bit = 0; bit < 8; ++bit) {
            odd ^= ((byte >> bit) & 1) != 0;
        }
        EXPECT_EQ(ParityBit(static_cast<std::uint8_t>(byte)), odd) << byte;
    }
}

} // namespace
