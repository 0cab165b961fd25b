// What the data section reader makes of a coloured data section for a TZX data block.
#pragma once

#include <cstdint>
#include <vector>

namespace PulsesInformation_ns::SpecificComputers_ns {

struct SpectrumDataAndGapSectionAnalysed {
    // First byte first; a last byte of fewer bits keeps them in its highest places.
    std::vector<std::uint8_t> dataBytes;
    // 1 to 8.
    std::uint8_t usedBitsInLastByte = 0;
    // The pause to play after the block.
    std::int32_t pauseMilliseconds = 0;
};

} // namespace PulsesInformation_ns::SpecificComputers_ns
