// What the TZX writer's tests share: the header bytes, file contents, and a listing of a file by
// tzxlist (Debian package fuse-emulator-utils), a TZX reader written independently of ours.
#pragma once

#include "support/TemporaryDirectory.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace TZXTest_ns {

using TestSupport_ns::Bytes;
using TestSupport_ns::TemporaryDirectory;

inline const Bytes tzxHeader{'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x1A, 0x01, 0x14};

inline Bytes Concatenated(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const auto& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

inline Bytes HeaderAnd(const Bytes& blocks)
{
    return Concatenated({tzxHeader, blocks});
}

inline bool TZXListIsInstalled()
{
    const char* const path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "tzxlist").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

struct Listing {
    int exitStatus = -1;
    std::string text; // standard output and error together
};

// The test's own paths hold no quote.
inline Listing ListWithTZXList(const std::filesystem::path& file)
{
    Listing listing;
    const std::string command = "tzxlist '" + file.string() + "' 2>&1";
    FILE* const output = ::popen(command.c_str(), "r");
    if (output == nullptr) {
        return listing;
    }
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        listing.text.append(buffer, read);
    }
    const int status = ::pclose(output);
    listing.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return listing;
}

#define SKIP_WITHOUT_TZXLIST()                                                                                        \
    if (!TZXTest_ns::TZXListIsInstalled()) {                                                                          \
        GTEST_SKIP() << "tzxlist is not installed (Debian package fuse-emulator-utils); files are not cross-checked"; \
    }

// Each test starts and ends with the writer's file closed, whatever it did. Every file named
// through PathOf that holds something at the end is read by tzxlist, when it is installed, and
// must be read without error.
class TZXWriterTest : public testing::Test {
protected:
    void SetUp() override { OutputFileCreation_ns::TZXFileCreationProxy::CloseFile(); }
    void TearDown() override
    {
        OutputFileCreation_ns::TZXFileCreationProxy::CloseFile();
        if (!TZXListIsInstalled()) {
            return;
        }
        for (const auto& path : written) {
            std::error_code ignored;
            if (std::filesystem::file_size(path, ignored) > 0 && !ignored) {
                const auto listing = ListWithTZXList(path);
                EXPECT_EQ(listing.exitStatus, 0) << path << "\n" << listing.text;
            }
        }
    }

    // The path of a file that the writer writes.
    std::string PathOf(const std::string& fileName) { return Listed(directory.Path(fileName)); }
    // A file of the test's own that the writer extends.
    std::string Listed(const std::filesystem::path& path)
    {
        written.push_back(path.string());
        return path.string();
    }

    TemporaryDirectory directory;

private:
    std::vector<std::string> written;
};

// A writer test that opens a new file of the given name before each test.
class TZXOpenedFileTest : public TZXWriterTest {
protected:
    explicit TZXOpenedFileTest(std::string fileName) : fileName(std::move(fileName)) {}

    void SetUp() override
    {
        TZXWriterTest::SetUp();
        path = PathOf(fileName);
        ASSERT_STREQ(OutputFileCreation_ns::TZXFileCreationProxy::ProcessFileOpening(path.c_str()), "");
    }

    std::string path;

private:
    std::string fileName;
};

} // namespace TZXTest_ns
