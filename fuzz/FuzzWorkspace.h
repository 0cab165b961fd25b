// What every fuzz target shares: a private folder for the files it hands to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Fuzz_ns {

// Writes the bytes to the named file in this process's own folder and gives its path.
std::filesystem::path WriteInput(const std::string& fileName, const std::uint8_t* data, std::size_t size);

} // namespace Fuzz_ns
