// The library's one result buffer and the answer of every message-returning export.
#pragma once

#include <exception>
#include <string>

namespace ImportsAndExports_ns {

extern std::string resultMessage;

// Message of an exception outside the standard family.
inline constexpr const char* unknownErrorMessage = "Unexpected error of unknown kind";

// Runs an operation that answers a result text, stores the text in resultMessage and returns
// its characters. An exception becomes the result text; none escapes.
template <typename Operation>
const char* AnswerWithResultText(Operation&& operation) noexcept
{
    try {
        resultMessage = operation();
    } catch (const std::exception& error) {
        resultMessage = error.what();
    } catch (...) {
        resultMessage = unknownErrorMessage;
    }
    return resultMessage.c_str();
}

} // namespace ImportsAndExports_ns
