// Colours that the pulse chart's points carry: the colours of tape structures coloured by hand,
// the structure colours of the decoders, and the eight data-bit colours.
#pragma once

#include "velmarra/exports.h"

#include <array>

namespace PulsesInformation_ns {

inline constexpr TColor carrierToneColour = 0x808080;   // grey
// Yellow: the colour of a gap, and of every bar when its file is loaded.
inline constexpr TColor gapColour = 0x00FFFF;
inline constexpr TColor dataStartMarkColour = 0x808000; // teal
inline constexpr TColor dataEndMarkColour = 0xF0CAA6;   // sky blue
inline constexpr TColor rowOfPulsesColour = 0x000080;   // maroon

inline constexpr TColor startBitColour = 0xFFFFFF;      // white
inline constexpr TColor byteStartMarkColour = startBitColour;
inline constexpr TColor stopBitColour = 0x000000;       // black
inline constexpr TColor parityBitColour = 0xC0DCC0;     // money green

// The colour of a data bit tells its weight: bitColours[k] is the colour of the bit of weight
// 2^k (blue, aqua, navy, olive, lime, fuchsia, purple, red). A step forward goes to the next
// weight, a step backward to the one before; the cycle closes at both ends.
inline constexpr std::array<TColor, 8> bitColours = {0xFF0000, 0xFFFF00, 0x800000, 0x008080,
                                                     0x00FF00, 0xFF00FF, 0x800080, 0x0000FF};
// Formats sent least significant bit first start here and step forward; those sent most
// significant bit first start at the other end and step backward.
inline constexpr TColor leastSignificantBitColour = bitColours.front();
inline constexpr TColor mostSignificantBitColour = bitColours.back();

} // namespace PulsesInformation_ns
