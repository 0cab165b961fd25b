// The decoder of the Kansas City Standard family of tape formats: KCS, BBC and Electron 1200
// baud, Acorn Atom 300 and 1200 baud, MSX and Dragon.
#pragma once

#include "file_information/FileInformation.h"
#include "frame/GlobalTypes.h"

#include <cstdint>
#include <string>

namespace PulsesInformation_ns::SpecificComputers_ns {

// The word that selects one format of the family.
struct AcornCassettesSettings {
    // Non-zero: a bit unit is four waves, otherwise one.
    std::uint8_t fourWavesPerBit;
    // Each stop bit is a 1 bit.
    std::int8_t stopBits;
    // Non-zero: one more short wave after the stop bits.
    std::uint8_t extraStopWave;
    // Non-zero: no start and stop bits, a 1 bit is one unit of short waves, and the expected
    // lengths are the means of the two wave groups.
    std::uint8_t dragonFormat;
};

inline constexpr AcornCassettesSettings kcsSettings{1, 1, 0, 0};
inline constexpr AcornCassettesSettings bbc1200Settings{0, 1, 0, 0};
inline constexpr AcornCassettesSettings atom300Settings{1, 1, 1, 0};
inline constexpr AcornCassettesSettings atom1200Settings{0, 1, 1, 0};
inline constexpr AcornCassettesSettings msxSettings{0, 2, 0, 0};
inline constexpr AcornCassettesSettings dragonSettings{0, 0, 0, 1};

class AcornCassettes : GlobalTypes_ns::copy_protected {
public:
    using PulseIterator = FileInformation_ns::FileInformation::PulseIterator;

    // Colours the start bits, data bits (least significant first) and stop bits of
    // [first, last) in the format the settings select; "" or the failure text. What was read
    // before a failure is coloured.
    virtual std::string CouplePulses(PulseIterator first, PulseIterator last,
                                     const AcornCassettesSettings& settings) = 0;

protected:
    ~AcornCassettes() = default;
};

extern AcornCassettes* const acornCassettes;

} // namespace PulsesInformation_ns::SpecificComputers_ns
