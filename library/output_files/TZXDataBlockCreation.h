// Builds a pure-data block (0x14) or a turbo-data block (0x11) from a coloured Spectrum data
// section and appends it.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"
#include "output_files/TZXFormat.h"

namespace OutputFileCreation_ns {

class TZXDataBlockCreation : GlobalTypes_ns::copy_protected {
public:
    using PulseIteratorsPair = FileInformation_ns::FileInformation::PulseIteratorsPair;

    TZXDataBlockCreation() = default;

    // A data section, then an optional gap. Throws std::runtime_error.
    void CreatePureDataBlock(const PulseIteratorsPair& range, TZXFormat_ns::TZXFormat& tzxFormat) const;
    // A carrier tone, two sync pulses, a data section, then an optional gap. Throws
    // std::runtime_error.
    void CreateBlock11(const PulseIteratorsPair& range, TZXFormat_ns::TZXFormat& tzxFormat) const;
};

} // namespace OutputFileCreation_ns
