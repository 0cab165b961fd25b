/*
 * Checks that PrivateFolder makes a differently named directory under the given parent each time
 * it is constructed, with permissions for its owner alone. The directory is removed with all its
 * contents when the object is destroyed. A parent that cannot be used is reported by IsMade
 * returning false and an empty path.
 */
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

using Platform_ns::PrivateFolder;

TEST(PrivateFolder, IsANewFolderOnlyItsOwnerMayEnterRemovedWithItsContents)
{
    // The process id in the parent's name keeps test runs that happen at the same time from
    // sharing one parent folder.
    const auto parent = std::filesystem::temp_directory_path() / ("velmarra_private_" + std::to_string(getpid()));
    std::filesystem::create_directories(parent);
    std::filesystem::path made;
    {
        const PrivateFolder first(parent);
        const PrivateFolder second(parent);
        ASSERT_TRUE(first.IsMade());
        ASSERT_TRUE(second.IsMade());
        made = first.Path();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_EQ(made.parent_path(), parent);
        EXPECT_TRUE(std::filesystem::is_directory(made));
        // Masking with perms::all drops special bits such as sticky or set-id, so only the read,
        // write and execute bits of owner, group and others are compared.
        EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        // Nested content shows that destruction removes the folder recursively, not just an empty
        // folder.
        std::filesystem::create_directories(made / "inner");
        std::ofstream(made / "inner" / "file") << "data";
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_TRUE(std::filesystem::is_empty(parent));
    std::filesystem::remove_all(parent);
}

TEST(PrivateFolder, AFolderThatCannotBeMadeIsReported)
{
    const PrivateFolder folder("/nonexistent/velmarra");
    EXPECT_FALSE(folder.IsMade());
    EXPECT_TRUE(folder.Path().empty());
}

} // namespace
