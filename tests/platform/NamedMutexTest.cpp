/*
 * Tests NamedMutex with XDG_RUNTIME_DIR pointed at a temporary directory, so the lock file for
 * lockName is expected at Vel_marra.lock inside it. They check the file's path and 0600 mode, that
 * a second holder in this or another process is refused until release or destruction, that its
 * descriptor closes on exec, and that a symbolic link or directory at the path is refused. The
 * last test, without the fixture, covers the fallback to TMPDIR with a per-user file name.
 */
#include "platform/NamedMutex.h"
#include "support/LockHoldingChild.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

using Platform_ns::NamedMutex;
using TestSupport_ns::LockHoldingChild;
using TestSupport_ns::ScopedEnvironmentVariable;
using TestSupport_ns::TemporaryDirectory;

namespace {

const std::string lockName = "Vel_marra";

class NamedMutexTest : public testing::Test {
protected:
    TemporaryDirectory folder;
    // Members are built in declaration order, so folder exists before its path is read here;
    // swapping the two fields would read an unbuilt member.
    ScopedEnvironmentVariable runtimeFolder{"XDG_RUNTIME_DIR", folder.Path("").string()};
};

} // namespace

TEST_F(NamedMutexTest, LockFileIsPrivateInTheRuntimeFolderAndOutlivesTheLock)
{
    const auto path = folder.Path("Vel_marra.lock");
    EXPECT_EQ(NamedMutex::LockFilePath(lockName), path);
    {
        NamedMutex mutex;
        ASSERT_TRUE(mutex.TryAcquire(lockName));
        EXPECT_TRUE(mutex.IsHeld());
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        mutex.Release();
        EXPECT_FALSE(mutex.IsHeld());
    }
    // Release and destruction drop the lock but leave the file in place.
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(NamedMutexTest, SecondHolderIsRefusedUntilTheFirstReleases)
{
    NamedMutex first;
    NamedMutex second;
    ASSERT_TRUE(first.TryAcquire(lockName));
    // Two objects in one process exclude each other, so the lock belongs to the object, not to the
    // process.
    EXPECT_FALSE(second.TryAcquire(lockName));
    EXPECT_FALSE(second.IsHeld());
    // Another name is another lock.
    NamedMutex other;
    EXPECT_TRUE(other.TryAcquire("Other_name"));
    first.Release();
    EXPECT_TRUE(second.TryAcquire(lockName));
    second.Release();
    // Releasing twice is harmless.
    second.Release();
    // The extra Release left first able to take the lock again.
    EXPECT_TRUE(first.TryAcquire(lockName));
}

TEST_F(NamedMutexTest, DestructionReleases)
{
    {
        NamedMutex mutex;
        ASSERT_TRUE(mutex.TryAcquire(lockName));
    }
    NamedMutex again;
    EXPECT_TRUE(again.TryAcquire(lockName));
}

TEST_F(NamedMutexTest, LockHeldByAnotherProcessIsRefusedAndGoesWithIt)
{
    LockHoldingChild child(lockName);
    ASSERT_TRUE(child.Held());
    NamedMutex mutex;
    EXPECT_FALSE(mutex.TryAcquire(lockName));
    // No release call is made: the lock goes when the holding process ends.
    child.End();
    EXPECT_TRUE(mutex.TryAcquire(lockName));
}

TEST_F(NamedMutexTest, ProgramsStartedWhileHoldingDoNotInheritTheLockFile)
{
    NamedMutex mutex;
    ASSERT_TRUE(mutex.TryAcquire(lockName));
    // Made canonical because the /proc/self/fd links name resolved paths, which a raw temporary
    // path might not match.
    const auto lockFile = std::filesystem::canonical(folder.Path("Vel_marra.lock"));
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target == lockFile) {
            ++found;
            const int flags = fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
            EXPECT_NE(flags & FD_CLOEXEC, 0);
        }
    }
    // Exactly one descriptor refers to the lock file.
    EXPECT_EQ(found, 1);
    mutex.Release();
}

TEST_F(NamedMutexTest, SymbolicLinkAtTheLockPathIsRefused)
{
    const auto target = folder.Path("target");
    std::filesystem::create_symlink(target, folder.Path("Vel_marra.lock"));
    NamedMutex mutex;
    EXPECT_FALSE(mutex.TryAcquire(lockName));
    EXPECT_FALSE(mutex.IsHeld());
    // The link was not followed, so its target was never created.
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(NamedMutexTest, DirectoryAtTheLockPathIsRefused)
{
    std::filesystem::create_directory(folder.Path("Vel_marra.lock"));
    NamedMutex mutex;
    EXPECT_FALSE(mutex.TryAcquire(lockName));
}

TEST(NamedMutexFallback, WithoutARuntimeFolderTheTemporaryFolderHoldsAPerUserFile)
{
    TemporaryDirectory folder;
    const ScopedEnvironmentVariable temporaryFolder("TMPDIR", folder.Path("").string());
    // Unset, empty and relative values all count as having no runtime folder.
    for (const std::optional<std::string>& runtime : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                      std::optional<std::string>{"relative/folder"}}) {
        const ScopedEnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", runtime);
        const auto expected = folder.Path("Vel_marra-" + std::to_string(geteuid()) + ".lock");
        EXPECT_EQ(NamedMutex::LockFilePath(lockName), expected);
        NamedMutex mutex;
        ASSERT_TRUE(mutex.TryAcquire(lockName));
        EXPECT_TRUE(std::filesystem::exists(expected));
    }
}
