/*
 * Converts between edit or label text and numbers without the locale. ReadUnsignedNumber scans the
 * digits itself, ReadSeconds parses with the C locale, and FloatToStr rebuilds the C library's
 * exponent form into fixed or exponent notation.
 */
#include "program/window/NumberTexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

std::uint32_t ReadUnsignedNumber(const QString& text)
{
    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    std::uint64_t value = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        // Capping at largest + 1 keeps value * 10 within 64 bits however many digits follow, and
        // still marks an overflow for the final clamp: "4294967296" reaches largest + 1 and reads
        // as 4294967295.
        value = std::min(value * 10 + static_cast<std::uint64_t>(text[at].unicode() - u'0'), largest + 1);
    }
    return static_cast<std::uint32_t>(std::min(value, largest));
}

double ReadSeconds(const QString& text)
{
    bool isNumber = false;
    const double seconds = QLocale::c().toDouble(text.trimmed(), &isNumber);
    return isNumber ? seconds : 0.0;
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value)) {
        return QString::number(value);
    }
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    // Fifteen significant digits and the decimal exponent, from the C library's exponent form.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific(buffer);
    const auto exponentAt = scientific.find('e');
    // For 1234.5 the form is "1.23450000000000e+03", so digits become "123450000000000" and the
    // exponent is 3.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);
    // The first digit of a non-zero value is never 0, so at least one digit is left: "12345" here.
    digits.erase(digits.find_last_not_of('0') + 1);

    // Appended piece by piece: GCC 12 misreads a literal + string as an overlapping copy.
    std::string text = value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) {
            text.append(".").append(digits, 1);
        }
        text.append("E").append(std::to_string(exponent));
    } else if (exponent >= 0) {
        // With exponent 3 there are 4 integer digits, so "12345" gives "1234.5", and "15" with
        // exponent 2 gives "150".
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text.append(digits).append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
        }
    } else {
        // Exponent -3 puts two zeros after "0.", so digits "25" give "0.0025".
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    return QString::fromLatin1(text.c_str());
}
