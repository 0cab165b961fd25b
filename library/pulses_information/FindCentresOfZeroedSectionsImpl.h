#pragma once

#include "pulses_information/WaveLengthCounts.h"

#include <cstdint>
#include <vector>

// One search for the boundaries between two or three groups of wave lengths. The search works
// on a smoothed copy of the histogram and never changes the histogram itself.
class FindCentresOfZeroedSectionsImpl {
public:
    using CountsIterator = PulsesInformation_ns::WaveLengthCounts::CountsIterator;

    FindCentresOfZeroedSectionsImpl(const PulsesInformation_ns::WaveLengthCounts& histogram,
                                    CountsIterator& firstCentre, CountsIterator& secondCentre, std::int8_t groupCount);

    // False when the boundaries were found and written; true when the groups were not found.
    bool Run();

    // The width of the smoothing window at the store's sampling rate: odd, at least 3.
    static int SmoothingWindow();

private:
    using Smoothed = std::vector<std::int32_t>;
    using SmoothedIterator = Smoothed::const_iterator;

    // False when the histogram is too short for the window.
    bool Smooth(int window);
    void Thin();
    void FindSections();
    bool MatchesGroupCount() const;
    // The middle of the empty stretch [from, to), as a position in the histogram; false when
    // the histogram holds waves there.
    bool PlaceCentre(SmoothedIterator from, SmoothedIterator to, CountsIterator& centre) const;

    const PulsesInformation_ns::WaveLengthCounts& histogram;
    CountsIterator& firstCentre;
    CountsIterator& secondCentre;
    std::int8_t groupCount;
    Smoothed smoothedCounts;
    SmoothedIterator peak1Begin, peak1End, peak2Begin, peak2End, peak3Begin, peak3End, peak4Begin;
};
