// A directory of its own for one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("velmarra-") + (test ? test->test_suite_name() : "test") + "-" +
                                 (test ? test->name() : "") + "-" + std::to_string(getpid());
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(path); }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::filesystem::path operator/(const std::string& fileName) const { return path / fileName; }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
