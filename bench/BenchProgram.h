// The program's side of the benchmark: its callbacks keep each bar's value, taking room for the
// bars from the summary's pulse count, and each bar's colour once the colours differ, as the pulse
// chart does; they do nothing else. Its room is plain memory, so that the library's figures owe
// nothing to the way the program takes its own.
#pragma once

#include "velmarra/exports.h"

#include <cstdint>
#include <vector>

namespace BenchProgram_ns {

struct Chart {
    std::vector<std::int32_t> values;
    // Empty while every bar has the colour of a new bar.
    std::vector<TColor> colours;
};

Chart& PulseChart();

// Hands the library this program's callbacks; false, with the library's message on standard
// error, when it refuses them.
bool BindCallbacks();

} // namespace BenchProgram_ns
