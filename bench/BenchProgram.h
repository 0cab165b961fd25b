// The program's side of the benchmark: its callbacks keep each bar's value and colour, as the
// pulse chart does (taking room for the bars from the summary's pulse count), and do nothing else.
#pragma once

#include "velmarra/exports.h"

#include <cstdint>
#include <vector>

namespace BenchProgram_ns {

struct Chart {
    std::vector<std::int32_t> values;
    std::vector<TColor> colours;
};

Chart& PulseChart();

// Hands the library this program's callbacks; false, with the library's message on standard
// error, when it refuses them.
bool BindCallbacks();

} // namespace BenchProgram_ns
