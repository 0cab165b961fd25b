// Opening and reading a pulse reader in the tests.
#pragma once

#include "support/MessageOf.h"
#include "support/PulseFileBuilders.h"

#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>

namespace TestSupport_ns {

// Gives "" when OpenFile succeeds, otherwise the failure's message; the path is passed as UTF-16.
template <typename Reader>
std::string OpenMessage(Reader& reader, const std::filesystem::path& path)
{
    return MessageOf([&] { reader.OpenFile(path.u16string()); });
}

// Stops at the first 0 from ReadNextPulse, so a 0 is never stored.
template <typename Reader>
Pulses ReadAll(Reader& reader)
{
    Pulses pulses;
    while (const auto pulse = reader.ReadNextPulse()) {
        pulses.push_back(static_cast<std::uint32_t>(pulse));
    }
    return pulses;
}

// Sums into 64 bits: three pulses of 1000000000 already overflow 32 bits.
inline std::int64_t Sum(const Pulses& pulses)
{
    return std::accumulate(pulses.begin(), pulses.end(), std::int64_t{0});
}

} // namespace TestSupport_ns
