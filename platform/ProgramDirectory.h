// The folder that holds the running program's executable.
#pragma once

#include <filesystem>

namespace Platform_ns {

// The folder of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path GetProgramDirectory();

} // namespace Platform_ns
