// What one WAV file's conversion is given, read from the "Create CSW file" page.
#pragma once

#include <QString>

#include <cstdint>

namespace OutputFileCreation_ns {

struct CSWFileCreationParameters {
    // The encoder's two frequency-filter values, low first.
    struct FilterValues {
        std::int16_t lowFrequencyFilter;
        std::int16_t highFrequencyFilter;
    };

    QString wavFileName;
    FilterValues filterValues;
    bool removePhaseShift;
    QString creatorsSignature;
};

} // namespace OutputFileCreation_ns
