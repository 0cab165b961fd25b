// What /proc/self/smaps says of the mapping that holds an address: whether there is one, where it
// ends, and whether it is the heap or advised to use huge pages.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport_ns {

// The lines that describe the mapping holding the address, its heading ("start-end ...") first;
// empty when no mapping holds it.
inline std::vector<std::string> MappingOf(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::vector<std::string> lines;
    std::string line;
    bool inMapping = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            if (inMapping) {
                break;
            }
            inMapping = start <= wanted && wanted < end;
        }
        if (inMapping) {
            lines.push_back(line);
        }
    }
    return lines;
}

inline bool IsMapped(const void* address)
{
    return !MappingOf(address).empty();
}

// Whether the bytes from address on lie inside one mapping, one line of /proc/self/maps.
inline bool LiesInOneMapping(const void* address, std::size_t bytes)
{
    const auto lines = MappingOf(address);
    if (lines.empty()) {
        return false;
    }
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream(lines.front()) >> std::hex >> start >> dash >> end;
    return reinterpret_cast<std::uintptr_t>(address) + bytes <= end;
}

inline bool IsAdvisedToUseHugePages(const void* address)
{
    for (const auto& line : MappingOf(address)) {
        if (line.rfind("VmFlags:", 0) == 0) {
            return line.find(" hg") != std::string::npos;
        }
    }
    return false;
}

inline bool IsInTheHeap(const void* address)
{
    const auto lines = MappingOf(address);
    return !lines.empty() && lines.front().find("[heap]") != std::string::npos;
}

} // namespace TestSupport_ns
