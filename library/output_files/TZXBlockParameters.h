// The values of one pure-data block (0x14) and one turbo-data block (0x11), as the data-block
// operations fill them and the file layer writes them.
#pragma once

#include <cstdint>
#include <vector>

namespace OutputFileCreation_ns::TZXFormat_ns {

struct TZXBlock14Parameters {
    std::vector<std::uint8_t> dataBytes; // at most 16777215
    std::uint8_t usedBitsInLastByte = 8;
    std::uint16_t zeroBitPulseLength = 0; // T-states of one pulse of a 0 bit
    std::uint16_t oneBitPulseLength = 0;  // T-states of one pulse of a 1 bit
    std::int32_t pauseMilliseconds = 0;   // written as its low 16 bits
};

struct TZXBlock11Parameters : TZXBlock14Parameters {
    std::uint32_t pilotToneLength = 0; // pulses; written as its low 16 bits
    std::uint16_t pilotPulseLength = 0;
    std::uint16_t firstSyncPulseLength = 0;
    std::uint16_t secondSyncPulseLength = 0;
};

} // namespace OutputFileCreation_ns::TZXFormat_ns
