/*
 * Checks the text that EndingErrorText gives for the exception being handled. A program Exception
 * keeps its message unchanged, and standard exceptions gain a closing full stop. Anything else,
 * even an int or a QString, gets one fixed message.
 */
#include "program/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

QString TextOfEndingError(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (...) {
        // EndingErrorText is called inside the catch block, while the exception it describes is
        // still the one being handled.
        return EndingErrorText();
    }
    return QStringLiteral("nothing was raised");
}

TEST(EndingError, EachKindOfErrorHasItsOwnText)
{
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw Exception("Not a recognised file extention"); }, "Not a recognised file extention"},
        {[] { throw std::runtime_error("Cannot load libVelMarra.so"); }, "Cannot load libVelMarra.so."},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc."},
        {[] { throw 42; },
         "Unexpected error that is neither one of the program's own errors nor a standard library exception."},
        {[] { throw QStringLiteral("text"); },
         "Unexpected error that is neither one of the program's own errors nor a standard library exception."},
    };
    for (const auto& [raise, text] : cases) {
        EXPECT_EQ(TextOfEndingError(raise), QString::fromUtf8(text));
    }
}

} // namespace
