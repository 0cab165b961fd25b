/*
 * Sends the collected runs to pulseColourSetting, painted from start onward in one call.
 */
#include "pulses_information/DecodedColourRuns.h"

#include "pulses_information/PulseColourSetting.h"

namespace PulsesInformation_ns {

void DecodedColourRuns::Send(PulseIterator start) const
{
    pulseColourSetting->SetColourSequenceToPoints(runs, start);
}

} // namespace PulsesInformation_ns
