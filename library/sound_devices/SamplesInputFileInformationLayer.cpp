/*
 * Clears the sample-data facts after the shared facts below, so a reset leaves no positions or
 * format values from the previous file.
 */
#include "sound_devices/SamplesInputFileInformationLayer.h"

namespace SoundDevices_ns {

void SamplesInputFileInformationLayer::ResetFileInformation()
{
    SoundInterface::ResetFileInformation();
    ClearSampleDataFacts();
}

void SamplesInputFileInformationLayer::ClearSampleDataFacts()
{
    firstSamplePosition = Position(0);
    positionAfterSamples = Position(0);
    bitsPerSample = 0;
    numberOfChannels = 0;
}

} // namespace SoundDevices_ns
