/*
 * Formats seconds as zero-padded whole minutes, then " : ", then the remaining seconds. The
 * seconds get a leading zero below ten and up to eight significant digits.
 */
#include "frame/ConvertSecondsToViewingFormat.h"

#include "frame/TypeConversion.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace GlobalTypes_ns {

namespace {

std::int64_t WholeMinutes(double seconds)
{
    const double minutes = std::trunc(seconds / 60.0);
    // The cast below is undefined for doubles outside the 64-bit range, so minutes are clamped
    // just inside it first.
    constexpr double limit = 9.2e18; // inside the 64-bit range
    if (std::isnan(minutes)) {
        return 0;
    }
    if (minutes >= limit) {
        return static_cast<std::int64_t>(limit);
    }
    if (minutes <= -limit) {
        return static_cast<std::int64_t>(-limit);
    }
    return static_cast<std::int64_t>(minutes);
}

} // namespace

std::u16string ConvertSecondsToViewingFormat::GetText() const
{
    const std::int64_t minutes = WholeMinutes(seconds);
    // Example: 125.5 s gives minutes 2 and rest 5.5, shown as "02 : 05.5".
    const double rest = seconds - 60.0 * static_cast<double>(minutes);

    std::ostringstream text;
    // The classic locale fixes the decimal point as '.' and stops digit grouping in the minutes.
    text.imbue(std::locale::classic());
    text << std::setfill('0') << std::setw(2) << minutes << " : ";
    if (rest < 10.0) {
        text << '0';
    }
    text << std::setprecision(8) << rest;
    return TypeConversion_ns::WidenString(text.str().c_str());
}

} // namespace GlobalTypes_ns
