/*
 * Checks that GetProgramDirectory returns an absolute path to the folder that holds the running
 * platform_tests executable.
 */
#include "platform/ProgramDirectory.h"

#include <gtest/gtest.h>

TEST(ProgramDirectory, IsTheFolderOfTheRunningExecutable)
{
    const std::filesystem::path folder = Platform_ns::GetProgramDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "platform_tests"));
}
