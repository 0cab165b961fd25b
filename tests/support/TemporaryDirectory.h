// A directory of its own for one test, named after the test and the process, removed at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TestSupport_ns {

using Bytes = std::vector<std::uint8_t>;

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "velmarra_";
        // Outside a running test the name falls back to "test", and the process id keeps parallel
        // runs of the same test apart.
        name += test != nullptr ? std::string(test->test_suite_name()) + "_" + test->name() : "test";
        name += '_';
        name += std::to_string(::getpid());
        // A '/' in a suite or test name would otherwise split the name into nested directories.
        for (auto& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        directory = std::filesystem::temp_directory_path() / name;
        // Clears anything left by an earlier run with the same name and process id, so each test
        // starts from an empty directory.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    ~TemporaryDirectory()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::filesystem::path Path(const std::string& fileName) const { return directory / fileName; }

    std::filesystem::path WriteFile(const std::string& fileName, const Bytes& bytes) const
    {
        const auto path = Path(fileName);
        // trunc overwrites any existing file of that name.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static Bytes ReadFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        // Reads every byte; a file that cannot be opened gives an empty vector because the stream
        // fails at once.
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path directory;
};

} // namespace TestSupport_ns
