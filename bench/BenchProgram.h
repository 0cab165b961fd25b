// The program's side of the benchmark: its callbacks keep each bar's value and colour, as the
// pulse chart does, and do nothing else.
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

} // namespace BenchProgram_ns
