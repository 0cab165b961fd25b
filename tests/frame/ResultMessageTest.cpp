/*
 * AnswerWithResultText runs a callable and answers the text it returns, or the message of what it
 * throws. Every answer comes through the same pointer, which reads the latest text.
 */
#include "frame/ResultMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ImportsAndExports_ns::AnswerWithResultText;

TEST(ResultMessage, HoldsTheTextOfTheLatestAnswer)
{
    const char* first = AnswerWithResultText([]() -> std::string { throw std::runtime_error("Pulse not found"); });
    EXPECT_STREQ(first, "Pulse not found");
    EXPECT_STREQ(AnswerWithResultText([] { return std::string(); }), "");
    EXPECT_STREQ(AnswerWithResultText([] { return std::string("No pulses in range"); }), "No pulses in range");
}

TEST(ResultMessage, AnEarlierPointerReadsTheLatestAnswer)
{
    const char* first = AnswerWithResultText([] { return std::string("No pulses in range"); });
    // The 3000-character text makes the held text grow, yet the pointer stays the same.
    const std::string longer = "Could not open " + std::string(3000, 'x') + ".csw";
    const char* second = AnswerWithResultText([&] { return longer; });
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, longer.c_str());
    const char* third = AnswerWithResultText([]() -> std::string { throw std::runtime_error("File reading error"); });
    EXPECT_EQ(first, third);
    EXPECT_STREQ(first, "File reading error");
}

TEST(ResultMessage, AnExceptionOfUnknownKindHasItsOwnText)
{
    // An exception that is not a std::exception gets a fixed text.
    EXPECT_STREQ(AnswerWithResultText([]() -> std::string { throw 42; }), "Unexpected error of unknown kind");
}

} // namespace
