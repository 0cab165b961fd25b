// Helpers of the colour-coding tests: reading colours back as bit weights, and the runs a
// decoding sent.
#pragma once

#include "fake_program/FakeProgram.h"
#include "pulses_information/PulseColours.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ColourFixtures_ns {

// The bit weight k (colour of 2^k) of a data-bit colour; -1 for any other colour.
inline int BitWeightOf(TColor colour)
{
    const auto& colours = PulsesInformation_ns::bitColours;
    const auto found = std::find(colours.begin(), colours.end(), colour);
    return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
}

// count runs of two points each, the colours of count successive bits from first, stepping to the
// next weight up (forward) or down.
inline std::vector<UserInterfaceFacade_ns::ColourAndLength> WaveRuns(std::size_t count, int firstWeight, bool forward)
{
    std::vector<UserInterfaceFacade_ns::ColourAndLength> runs;
    int weight = firstWeight;
    for (std::size_t i = 0; i < count; ++i) {
        runs.push_back({PulsesInformation_ns::bitColours[static_cast<std::size_t>(weight)], 2});
        weight = (weight + (forward ? 1 : 7)) % 8;
    }
    return runs;
}

} // namespace ColourFixtures_ns
