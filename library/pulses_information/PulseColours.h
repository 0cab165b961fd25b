// Colours that the pulse chart's points carry.
#pragma once

#include "velmarra/exports.h"

namespace PulsesInformation_ns {

// Yellow: the colour of a gap, and of every bar when its file is loaded.
inline constexpr TColor gapColour = 0x00FFFF;

} // namespace PulsesInformation_ns
