// The program's pulse searches.
#include "frame/ResultMessage.h"
#include "pulses_information/PulseFinding.h"
#include "velmarra/exports.h"

namespace PulsesInformation_ns::PulseFindingProxy {

using ImportsAndExports_ns::AnswerWithResultText;

// foundPoint passes straight through by reference. The search's "" or failure text becomes the
// result text.
const char* FindPulseFromPoint(std::uint32_t startPoint, std::int32_t lowerBound, std::int32_t upperBound,
                               std::uint32_t& foundPoint)
{
    return AnswerWithResultText(
        [&] { return pulseFinding->FindPulseFromPoint(startPoint, lowerBound, upperBound, foundPoint); });
}

// Same shape as above, for the gap-coloured search.
const char* FindGapColouredPulseFromPoint(std::uint32_t startPoint, std::uint32_t& foundPoint)
{
    return AnswerWithResultText([&] { return pulseFinding->FindGapColouredPulseFromPoint(startPoint, foundPoint); });
}

} // namespace PulsesInformation_ns::PulseFindingProxy
