/*
 * Declares the final class behind pulseFinding. It has no fields, so each search depends only on
 * its arguments and the pulse data.
 */
#pragma once

#include "pulses_information/PulseFinding.h"

namespace PulsesInformation_ns {

class PulseFindingImplementation final : public PulseFinding {
public:
    std::string FindPulseFromPoint(std::uint32_t startPoint, std::int32_t lowerBound, std::int32_t upperBound,
                                   std::uint32_t& foundPoint) const override;
    std::string FindGapColouredPulseFromPoint(std::uint32_t startPoint, std::uint32_t& foundPoint) const override;
    std::int32_t SkipColouredPoints(PointColourConstIterator first, PointColourConstIterator last,
                                    TColor colour) const override;
};

} // namespace PulsesInformation_ns
