#pragma once

#include "file_information/WaveFromPulseConstIterator.h"
#include "pulses_information/LengthCountsMixIn.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PulsesInformation_ns {

inline constexpr const char* waveTooBigMessage = "A wavelength is too big to be analysed";

// The number of waves of every length of a range: entry k counts the waves of k samples, from
// 0 up to the longest wave of the range. It stands for a histogram that reaches the longest wave
// that can be analysed, whose further entries are all 0.
class WaveLengthCounts : public LengthCountsMixIn {
public:
    using Counts = std::vector<std::int32_t>;
    // A position in the counts; its distance from counts.begin() is its wave length.
    using CountsIterator = Counts::const_iterator;

    // Counts the waves of [first, last); throws std::runtime_error(waveTooBigMessage), counting
    // nothing, when a wave is longer than PulseQuerying::GetMaximumWaveLength.
    WaveLengthCounts(FileInformation_ns::WaveFromPulseConstIterator first,
                     const FileInformation_ns::WaveFromPulseConstIterator& last);

    // Sends the entries from the first to the last non-zero count to the program's
    // wave-length chart, one bar each.
    void FillAnalysisChart() const;

    Counts counts;
    // Entries of the histogram it stands for: the longest wave that can be analysed, plus one.
    std::size_t analysableLengths = 0;
};

} // namespace PulsesInformation_ns
