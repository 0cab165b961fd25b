#include "pulses_information/FindCentresOfZeroedSectionsImpl.h"

#include "file_information/FileInformation.h"

#include <algorithm>
#include <cstddef>

namespace {

// Wave lengths 0 and 1 cannot occur; the search starts at 2.
constexpr std::ptrdiff_t firstSearchedLength = 2;

} // namespace

FindCentresOfZeroedSectionsImpl::FindCentresOfZeroedSectionsImpl(
    const PulsesInformation_ns::WaveLengthCounts& histogram, CountsIterator& firstCentre, CountsIterator& secondCentre,
    std::int8_t groupCount)
    : histogram(histogram), firstCentre(firstCentre), secondCentre(secondCentre), groupCount(groupCount)
{
}

int FindCentresOfZeroedSectionsImpl::SmoothingWindow()
{
    const double rate = FileInformation_ns::fileInformation->GetSamplingRate();
    const auto rounded = static_cast<std::int64_t>(rate / 100000.0 + 0.5);
    // The window is kept in a byte: from 12.75 MHz the rounded quotient wraps.
    auto window = static_cast<std::int8_t>(rounded);
    if (rounded % 2 == 0) {
        window = static_cast<std::int8_t>(window + 1);
    }
    return window <= 3 ? 3 : window;
}

bool FindCentresOfZeroedSectionsImpl::Run()
{
    const int window = SmoothingWindow();
    if (!Smooth(window)) {
        return true;
    }
    if (window == 3) {
        Thin();
    }
    FindSections();
    if (!MatchesGroupCount()) {
        return true;
    }
    if (!PlaceCentre(peak1End, peak2Begin, firstCentre)) {
        return true;
    }
    if (groupCount == 3 && !PlaceCentre(peak2End, peak3Begin, secondCentre)) {
        return true;
    }
    return false;
}

// Window sums of counts that reach only to the longest wave: a sum past it adds 0. Beyond the
// longest wave plus the window every entry of the full copy is 0, so the copy stops there; the
// searches find the same stretches in it.
bool FindCentresOfZeroedSectionsImpl::Smooth(int window)
{
    const auto& counts = histogram.counts;
    const auto entries = static_cast<std::ptrdiff_t>(histogram.analysableLengths);
    const std::ptrdiff_t half = window / 2;
    if (entries < 2 * half + firstSearchedLength) {
        return false;
    }
    const std::ptrdiff_t counted = std::ssize(counts);
    const auto countAt = [&](std::ptrdiff_t index) -> std::int64_t { return index < counted ? counts[index] : 0; };
    const std::ptrdiff_t length = std::min(entries, counted + 2 * half + firstSearchedLength);
    smoothedCounts.assign(length, 0);
    for (std::ptrdiff_t index = firstSearchedLength; index < firstSearchedLength + half; ++index) {
        smoothedCounts[index] = static_cast<std::int32_t>(countAt(index));
    }
    std::int64_t sum = 0;
    for (std::ptrdiff_t index = firstSearchedLength; index < firstSearchedLength + window - 1; ++index) {
        sum += countAt(index);
    }
    for (std::ptrdiff_t centre = firstSearchedLength + half; centre < length - half; ++centre) {
        sum += countAt(centre + half);
        smoothedCounts[centre] = static_cast<std::int32_t>(static_cast<double>(sum) / window + 0.5);
        sum -= countAt(centre - half);
    }
    for (std::ptrdiff_t index = length - half; index < length; ++index) {
        smoothedCounts[index] = static_cast<std::int32_t>(countAt(index));
    }
    return true;
}

void FindCentresOfZeroedSectionsImpl::Thin()
{
    std::int64_t total = 0;
    for (auto entry = smoothedCounts.begin() + firstSearchedLength; entry != smoothedCounts.end(); ++entry) {
        total += *entry;
    }
    const auto threshold = static_cast<std::int64_t>(total * (1.0L / 300.0L) + 0.5L);
    for (auto entry = smoothedCounts.begin() + firstSearchedLength; entry != smoothedCounts.end(); ++entry) {
        if (*entry < threshold) {
            *entry = 0;
        }
    }
}

void FindCentresOfZeroedSectionsImpl::FindSections()
{
    const auto end = smoothedCounts.cend();
    const auto isZero = [](std::int32_t count) { return count == 0; };
    const auto isCounted = [](std::int32_t count) { return count != 0; };
    // Each bound is searched from the position after the previous one; once a bound reaches the
    // end, all later bounds are the end.
    const auto after = [end](SmoothedIterator position) { return position == end ? end : position + 1; };
    peak1Begin = std::find_if(smoothedCounts.cbegin() + firstSearchedLength, end, isCounted);
    peak1End = std::find_if(after(peak1Begin), end, isZero);
    peak2Begin = std::find_if(after(peak1End), end, isCounted);
    peak2End = std::find_if(after(peak2Begin), end, isZero);
    peak3Begin = std::find_if(after(peak2End), end, isCounted);
    peak3End = std::find_if(after(peak3Begin), end, isZero);
    peak4Begin = std::find_if(after(peak3End), end, isCounted);
}

bool FindCentresOfZeroedSectionsImpl::MatchesGroupCount() const
{
    const auto end = smoothedCounts.cend();
    if (peak1Begin == end || peak1End == end || peak2Begin == end || peak2End == end) {
        return false;
    }
    if ((peak3Begin == end) != (groupCount == 2)) {
        return false;
    }
    return peak4Begin == end;
}

bool FindCentresOfZeroedSectionsImpl::PlaceCentre(SmoothedIterator from, SmoothedIterator to,
                                                  CountsIterator& centre) const
{
    const std::ptrdiff_t index = (from - smoothedCounts.cbegin()) + (to - from) / 2;
    // Past the longest wave a group would hold no wave: not found, as its empty group shows.
    if (index >= std::ssize(histogram.counts)) {
        return false;
    }
    centre = histogram.counts.begin() + index;
    return *centre == 0;
}
