/*
 * Fills the range labels. The pulse count and Spectrum bytes come from the range itself; the
 * seconds and samples come from the library.
 */
#include "program/commands/RangeValuesSetCommand.h"

#include "program/window/NumberTexts.h"
#include "program/window/TuserInterface.h"

#include <QLabel>

namespace Commands_ns {

namespace {

// Eight bits of two pulses each make one Spectrum byte.
constexpr double spectrumBytesPerPulse = 0.0625;

} // namespace

void RangeValuesSetCommand::Execute()
{
    userInterface->setEnabled(false);
    const auto range = userInterface->GetSelectedRange();
    // For example, a first point of 10 and an end point of 26 give 16 pulses, and 16 × 0.0625 is 1
    // byte.
    const std::uint32_t count = range.endPoint - range.firstPoint;
    userInterface->totalInRangeLabel->setText(QString::number(count));
    userInterface->totalBytesLabel->setText(FloatToStr(count * spectrumBytesPerPulse));
    // Zero-initialised, so a label shows 0 for any value the function does not write.
    double seconds = 0.0;
    std::int32_t samples = 0;
    function(range, seconds, samples);
    userInterface->secondsInRangeLabel->setText(FloatToStr(seconds));
    userInterface->samplesInRangeLabel->setText(QString::number(samples));
    userInterface->setEnabled(true);
}

} // namespace Commands_ns
