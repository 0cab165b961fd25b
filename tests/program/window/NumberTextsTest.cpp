/*
 * Checks the number conversions the window uses. FloatToStr writes doubles in a general form, with
 * at most 15 significant digits and "E" exponents for values below 0.00001 or of 1.5e15 and above.
 * FloatToStr and ReadSeconds ignore a German C locale. ReadUnsignedNumber reads edit texts and
 * clamps them to the 32-bit range, and FormatPointNumber pads points to ten digits.
 */
#include "program/window/NumberTexts.h"
#include "program/window/TuserInterface.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(NumberTexts, RealNumbersInTheirGeneralForm)
{
    // Values from 0.00001 upward stay in fixed form, while 0.0000099 switches to "9.9E-6"; 1/3
    // keeps 15 threes, and 1.23456789012345678e-6 rounds to 1.23456789012346E-6.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},        {0.0625, "0.0625"},         {0, "0"},
        {-2.25, "-2.25"},    {1234567, "1234567"},       {0.1, "0.1"},
        {0.00005, "0.00005"}, {0.000002, "2E-6"},        {1.5e15, "1.5E15"},
        {123456789012345.0, "123456789012345"},           {1.0 / 3.0, "0.333333333333333"},
        {0.016984126984127, "0.016984126984127"},
        {3600, "3600"},      {0.00001, "0.00001"},       {1.0 / 44100, "0.0000226757369614512"},
        {0.0000099, "9.9E-6"}, {0.00000123456789012345678, "1.23456789012346E-6"},
        {44100.0 / 37, "1191.89189189189"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value), QString::fromLatin1(text)) << value;
    }
}

TEST(NumberTexts, RealNumbersIgnoreTheLocale)
{
    // setlocale returns null when the locale is not installed; German number formatting would use
    // a comma as the decimal point.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(ReadSeconds(QStringLiteral("0065.50000")), 65.5);
    // Puts the C locale back so that later tests are not affected.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberTexts, EditTextsAsUnsignedNumbers)
{
    // Leading blanks are skipped and reading stops at the first non-digit, so "12ab" gives 12 and
    // "x1" gives 0. Values above 4294967295 clamp to that value instead of wrapping.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0000000057", 57}, {"", 0}, {"  12", 12}, {"4294967295", 4294967295u},
        {"4294967296", 4294967295u}, {"9999999999", 4294967295u}, {"12ab", 12}, {"x1", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadUnsignedNumber(QString::fromLatin1(text)), value) << text;
    }
}

TEST(NumberTexts, PointNumbersHaveTenDigits)
{
    EXPECT_EQ(FormatPointNumber(7), QStringLiteral("0000000007"));
    EXPECT_EQ(FormatPointNumber(4294967295u), QStringLiteral("4294967295"));
}

} // namespace
