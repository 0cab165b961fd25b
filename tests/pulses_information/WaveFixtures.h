// Pulse lists built from waves, for the wave analyses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace WaveFixtures_ns {

// count waves of length each, every wave split into two pulses; in the order given.
inline std::vector<std::int32_t> PulsesOfWaves(std::initializer_list<std::pair<std::int32_t, std::int32_t>> waves)
{
    std::vector<std::int32_t> pulses;
    for (const auto& [length, count] : waves) {
        for (std::int32_t i = 0; i < count; ++i) {
            pulses.push_back(length / 2);
            pulses.push_back(length - length / 2);
        }
    }
    return pulses;
}

// The text of the std::runtime_error that call throws, "" when it throws none.
template <typename Call>
std::string ThrownText(Call&& call)
{
    try {
        call();
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace WaveFixtures_ns
