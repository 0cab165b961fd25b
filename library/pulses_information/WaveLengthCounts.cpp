/*
 * Builds the wave-length histogram in two passes over the range. The first pass checks every wave
 * against the analysable maximum and finds the longest wave. The second sizes the counts and fills
 * them, so a throw leaves the counts empty. FillAnalysisChart then sends the span between the
 * first and last non-zero counts to the program's chart.
 */
#include "pulses_information/WaveLengthCounts.h"

#include "frame/ProgramCallbacks.h"
#include "pulses_information/PulseQuerying.h"

#include <algorithm>
#include <stdexcept>

namespace PulsesInformation_ns {

WaveLengthCounts::WaveLengthCounts(FileInformation_ns::WaveFromPulseConstIterator first,
                                   const FileInformation_ns::WaveFromPulseConstIterator& last)
{
    // A negative maximum is treated as 0 below.
    const int maximum = pulseQuerying->GetMaximumWaveLength();
    // Compared unsigned, so that no length outside [0, maximum] can index the counts.
    const auto longestAnalysable = static_cast<std::uint32_t>(std::max(maximum, 0));
    std::uint32_t longest = 0;
    for (auto wave = first; wave.HasWaveBefore(last); ++wave) {
        // Casting to unsigned turns a negative length into a huge value, which the check below
        // refuses.
        const auto length = static_cast<std::uint32_t>(*wave);
        if (length > longestAnalysable) {
            throw std::runtime_error(waveTooBigMessage);
        }
        longest = std::max(longest, length);
    }
    // The histogram this object stands for reaches the maximum, while the stored counts stop at
    // the longest wave. For example, with a maximum of 100 and a longest wave of 40, counts has 41
    // entries and analysableLengths is 101.
    analysableLengths = static_cast<std::size_t>(longestAnalysable) + 1;
    counts.assign(static_cast<std::size_t>(longest) + 1, 0);
    for (auto wave = first; wave.HasWaveBefore(last); ++wave) {
        ++counts[static_cast<std::uint32_t>(*wave)];
    }
}

void WaveLengthCounts::FillAnalysisChart() const
{
    const auto isCounted = [](std::int32_t count) { return count != 0; };
    const auto first = std::find_if(counts.begin(), counts.end(), isCounted);
    // Empty counts or all-zero counts send nothing.
    if (first == counts.end()) {
        return;
    }
    // base() points one past the last non-zero entry, so that entry is included; zero entries
    // between the two ends are sent too.
    const auto last = std::find_if(counts.rbegin(), counts.rend(), isCounted).base();
    for (auto entry = first; entry != last; ++entry) {
        ImportsAndExports_ns::CallProgram<ImportsAndExports_ns::ProgramCallback::EnterValueOnMeanValuesChart>(
            static_cast<std::int32_t>(entry - counts.begin()), static_cast<std::uint32_t>(*entry));
    }
}

} // namespace PulsesInformation_ns
