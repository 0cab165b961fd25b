/*
 * Totals stretches of a wave-length histogram and finds the boundaries between its groups of
 * lengths. Both boundary searches hand the work to FindCentresOfZeroedSectionsImpl, passing the
 * number of groups sought: 2 or 3.
 */
#include "pulses_information/WaveGroups.h"

#include "pulses_information/FindCentresOfZeroedSectionsImpl.h"

namespace PulsesInformation_ns {

WaveGroupTotals SumWaveGroup(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator from,
                             WaveLengthCounts::CountsIterator to)
{
    WaveGroupTotals totals;
    // An entry's distance from the start is its wave length. For example, counts of 2 at length 3
    // and 1 at length 4 give totalLength 3×2 + 4×1 = 10 and waveCount 3.
    std::int64_t length = from - histogram.counts.begin();
    for (; from < to; ++from, ++length) {
        totals.totalLength += length * *from;
        totals.waveCount += *from;
    }
    return totals;
}

bool FindCentresOfZeroedSections(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator& centre)
{
    // A two-group search has no second centre, so this variable only receives it.
    WaveLengthCounts::CountsIterator unused;
    return FindCentresOfZeroedSectionsImpl(histogram, centre, unused, 2).Run();
}

bool FindCentresOfZeroedSections(const WaveLengthCounts& histogram, WaveLengthCounts::CountsIterator& firstCentre,
                                 WaveLengthCounts::CountsIterator& secondCentre)
{
    return FindCentresOfZeroedSectionsImpl(histogram, firstCentre, secondCentre, 3).Run();
}

} // namespace PulsesInformation_ns
