// Splitting the wave lengths of a histogram into groups, and the totals of a group.
#pragma once

#include "pulses_information/WaveLengthCounts.h"

#include <cstdint>

namespace PulsesInformation_ns {

struct WaveGroupTotals {
    std::int64_t totalLength = 0; // samples of all the group's waves
    std::int64_t waveCount = 0;
};

// The totals of the stretch [from, to) of the histogram's counts.
WaveGroupTotals SumWaveGroup(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator from,
                             WaveLengthCounts::CountsIterator to);

// The boundary between two groups of wave lengths. Returns false when found, with centre set
// to an empty entry of the histogram between the groups; true when two distinct groups were
// not found, and centre is then not to be used.
bool FindCentresOfZeroedSections(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator& centre);

// The two boundaries between three groups; the same convention.
bool FindCentresOfZeroedSections(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator& firstCentre,
                                 WaveLengthCounts::CountsIterator& secondCentre);

} // namespace PulsesInformation_ns
