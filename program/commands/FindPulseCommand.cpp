#include "program/commands/FindPulseCommand.h"

namespace Commands_ns {

namespace {

// The bounds pass through a signed 16-bit value, which keeps every value of the three-digit edits.
std::int32_t SearchBound(std::uint32_t edited)
{
    return static_cast<std::int16_t>(edited);
}

} // namespace

void FindPulseCommand::Execute()
{
    SearchFromNextPage([this](std::uint32_t start, std::uint32_t& found) {
        const std::int32_t upper = SearchBound(userInterface->GetUpperSearchBound());
        const std::int32_t lower = SearchBound(userInterface->GetLowerSearchBound());
        return function(start, lower, upper, found);
    });
}

} // namespace Commands_ns
