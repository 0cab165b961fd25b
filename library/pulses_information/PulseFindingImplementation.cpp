/*
 * Implements the pulse searches behind pulseFinding. The two Find methods catch any
 * std::exception, from the point check or their own throws, and return its text, with "" meaning
 * found. Only on success do they write foundPoint. SkipColouredPoints counts how many leading
 * points share one colour.
 */
#include "pulses_information/PulseFindingImplementation.h"

#include "pulses_information/PulseColours.h"

#include <exception>
#include <stdexcept>

namespace PulsesInformation_ns {

namespace {

using FileInformation_ns::fileInformation;

// Thrown when the bounds are equal or reversed.
constexpr const char* boundsNotInOrderMessage =
    "Upper bound pulse length is not greater than the lower bound pulse length";
constexpr const char* pulseNotFoundMessage = "Pulse not found";
constexpr const char* gapPulseNotFoundMessage = "Gap pulse not found";

PulseFindingImplementation pulseFindingObject;

} // namespace

PulseFinding* const pulseFinding = &pulseFindingObject;

std::string PulseFindingImplementation::FindPulseFromPoint(std::uint32_t startPoint, std::int32_t lowerBound,
                                                           std::int32_t upperBound, std::uint32_t& foundPoint) const
{
    try {
        fileInformation->CheckPointIsInRange(startPoint);
        // The bounds must be strictly ascending; 10 and 10 fail.
        if (!(lowerBound < upperBound)) {
            throw std::runtime_error(boundsNotInOrderMessage);
        }
        auto position = fileInformation->GetPulseIterator(startPoint);
        const auto end = fileInformation->GetPulsesEnd();
        // Pulses inside [lowerBound, upperBound], ends included, are passed over. With bounds 10
        // and 20 and pulses 12, 20, 21, the search stops at 21.
        while (position != end && *position >= lowerBound && *position <= upperBound) {
            ++position;
        }
        // Reaching the end means every pulse from startPoint lies within bounds.
        if (position == end) {
            throw std::runtime_error(pulseNotFoundMessage);
        }
        foundPoint = fileInformation->GetPointFromIterator(position);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string PulseFindingImplementation::FindGapColouredPulseFromPoint(std::uint32_t startPoint,
                                                                      std::uint32_t& foundPoint) const
{
    try {
        fileInformation->CheckPointIsInRange(startPoint);
        // The search walks points, not pulses, so a pulse whose first point is gap coloured is
        // found.
        PointColourConstIterator position(fileInformation->GetPulseIterator(startPoint));
        const PointColourConstIterator end(fileInformation->GetPulsesEnd());
        while (position != end && *position != gapColour) {
            ++position;
        }
        if (position == end) {
            throw std::runtime_error(gapPulseNotFoundMessage);
        }
        // The point iterator is converted back to a pulse iterator to get its point number.
        foundPoint = fileInformation->GetPointFromIterator(position.GetIterator());
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::int32_t PulseFindingImplementation::SkipColouredPoints(PointColourConstIterator first,
                                                            PointColourConstIterator last, TColor colour) const
{
    const auto start = first.GetIterator();
    // Ordered comparison, so that a reversed pair reads nothing.
    while (first.GetIterator() < last.GetIterator() && *first == colour) {
        ++first;
    }
    // The result is 0 when the first point differs or the pair is reversed.
    return static_cast<std::int32_t>(first.GetIterator() - start);
}

} // namespace PulsesInformation_ns
