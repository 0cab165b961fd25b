/*
 * Divides the 3.5 MHz clock rate by the sampling rate of the store's opened file.
 */
#include "file_information/GetTStatesPerSample.h"

#include "file_information/FileInformation.h"

namespace FileInformation_ns {

double GetTStatesPerSample()
{
    // At 44100 Hz this gives 3500000 / 44100, about 79.37 T-states per sample.
    return tStatesPerSecond / fileInformation->GetSamplingRate();
}

} // namespace FileInformation_ns
