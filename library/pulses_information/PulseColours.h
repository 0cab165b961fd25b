// Colours that the pulse chart's points carry.
#pragma once

#include "velmarra/exports.h"

namespace PulsesInformation_ns {

// Yellow: the colour of a gap, and of every bar when its file is loaded.
inline constexpr TColor gapColour = 0x00FFFF;
inline constexpr TColor carrierToneColour = 0x808080;
// The two sync pulses of a turbo-data section.
inline constexpr TColor dataStartMarkColour = 0x808000;
inline constexpr TColor rowOfPulsesColour = 0x000080;

} // namespace PulsesInformation_ns
