// Everything about one conversion of a WAV recording into a CSW file.
#pragma once

#include "output_files/FilterValues.h"

#include <string>

namespace OutputFileCreation_ns {

struct CSWFileCreationConfiguration {
    std::u16string wavFileName;
    FilterValues filterValues;
    // Encode phase-shifted samples in place of the recording's own.
    bool removePhaseShift;
    std::u16string creatorsSignature;
};

} // namespace OutputFileCreation_ns
