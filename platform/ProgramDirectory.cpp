/*
 * Finds the folder of the running executable by reading the /proc/self/exe link.
 */
#include "platform/ProgramDirectory.h"

#include <system_error>

namespace Platform_ns {

std::filesystem::path GetProgramDirectory()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // The error_code overload reports a failure here instead of throwing, so an unreadable link
    // gives an empty path.
    if (error) {
        return {};
    }
    return executable.parent_path();
}

} // namespace Platform_ns
