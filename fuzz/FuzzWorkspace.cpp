/*
 * Gives every fuzz target one private folder and writes each input into it as a binary file. The
 * folder is made once per process, under /dev/shm when that is a directory and otherwise under the
 * system temporary folder. The initializer binds the program callbacks, makes the folder, and
 * arranges for it to be removed at exit.
 */
#include "FuzzWorkspace.h"

#include "fake_program/FakeProgram.h"
#include "platform/DynamicLinking.h"
#include "velmarra/exports.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Fuzz_ns {

namespace {

// In memory where the machine offers it: a disk file system flushes a truncated file on close.
std::filesystem::path BaseFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeFolder()
{
    std::string pattern = (BaseFolder() / "velmarra_fuzz_XXXXXX").string();
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so the
    // pattern string becomes the folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for the fuzz inputs");
    }
    return pattern;
}

const std::filesystem::path& Folder()
{
    // Made on the first call only, so every input of one process shares the folder.
    static const std::filesystem::path folder = MakeFolder();
    return folder;
}

void RemoveFolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal at exit from throwing.
    std::filesystem::remove_all(Folder(), ignored);
}

} // namespace

std::filesystem::path WriteInput(const std::string& fileName, const std::uint8_t* data, std::size_t size)
{
    const auto path = Folder() / fileName;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.close();
    // Checked after close, so a failed open, write or final flush each set the failure state
    // caught here.
    if (!file) {
        throw std::runtime_error("cannot write the fuzz input " + path.string());
    }
    return path;
}

} // namespace Fuzz_ns

// Binds the fake program's callbacks once, as the program does at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string bound = SetExeHandle(Platform_ns::OwnModule());
    if (!bound.empty()) {
        std::fprintf(stderr, "%s\n", bound.c_str());
        std::abort();
    }
    // Writing the empty probe makes the folder now, before the atexit call below, so RemoveFolder
    // runs at exit before the folder's path is destroyed.
    Fuzz_ns::WriteInput("probe", nullptr, 0);
    std::atexit(Fuzz_ns::RemoveFolder);
    return 0;
}
