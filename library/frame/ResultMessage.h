// The library's one result buffer and the answer of every message-returning export.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace ImportsAndExports_ns {

// Holds its room from the start, so that answers are copied into the same characters and a
// pointer returned earlier reads the latest answer. Only a text longer than any path-bearing
// message makes it grow.
extern std::string resultMessage;

// Message for a null pointer in place of a file name.
inline constexpr const char* noFileNameMessage = "No file name given";

// The text of a file-name argument of an export; a null pointer throws noFileNameMessage.
template <typename Char>
std::basic_string<Char> FileNameArgument(const Char* name)
{
    if (name == nullptr) {
        throw std::invalid_argument(noFileNameMessage);
    }
    return std::basic_string<Char>(name);
}

// Message of an exception outside the standard family.
inline constexpr const char* unknownErrorMessage = "Unexpected error of unknown kind";

// Runs an operation that answers a result text, copies the text into resultMessage and returns
// its characters. An exception becomes the result text; none escapes.
template <typename Operation>
const char* AnswerWithResultText(Operation&& operation) noexcept
{
    try {
        const std::string text = operation();
        resultMessage.assign(text);
    } catch (const std::exception& error) {
        resultMessage.assign(error.what());
    } catch (...) {
        resultMessage.assign(unknownErrorMessage);
    }
    return resultMessage.c_str();
}

} // namespace ImportsAndExports_ns
