// Searches of the pulse list: by length bounds, by the gap colour, and runs of one colour.
#pragma once

#include "file_information/PointColourConstIterator.h"
#include "frame/GlobalTypes.h"

#include <cstdint>
#include <string>

namespace PulsesInformation_ns {

class PulseFinding : GlobalTypes_ns::copy_protected {
public:
    using PointColourConstIterator = FileInformation_ns::PointColourConstIterator;

    // From the start point on, the first pulse shorter than lowerBound or longer than
    // upperBound; "" with foundPoint set, or the failure text with foundPoint untouched.
    virtual std::string FindPulseFromPoint(std::uint32_t startPoint, std::int32_t lowerBound, std::int32_t upperBound,
                                           std::uint32_t& foundPoint) const = 0;
    // From the start point on, the first point coloured as a gap; as above.
    virtual std::string FindGapColouredPulseFromPoint(std::uint32_t startPoint, std::uint32_t& foundPoint) const = 0;
    // The number of leading points of [first, last) coloured colour; reads no colour past the
    // first that differs.
    virtual std::int32_t SkipColouredPoints(PointColourConstIterator first, PointColourConstIterator last,
                                            TColor colour) const = 0;

protected:
    ~PulseFinding() = default;
};

extern PulseFinding* const pulseFinding;

// SkipColouredPoints over the points of the pulses [first, last).
inline std::int32_t SkipColouredPulses(FileInformation_ns::FileInformation::PulseIterator first,
                                       FileInformation_ns::FileInformation::PulseIterator last, TColor colour)
{
    return pulseFinding->SkipColouredPoints(FileInformation_ns::PointColourConstIterator(first),
                                            FileInformation_ns::PointColourConstIterator(last), colour);
}

} // namespace PulsesInformation_ns
