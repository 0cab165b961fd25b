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

TEST(ResultMessage, AnExceptionOfUnknownKindHasItsOwnText)
{
    EXPECT_STREQ(AnswerWithResultText([]() -> std::string { throw 42; }), "Unexpected error of unknown kind");
}

} // namespace
