// A stand-in for the program in library tests: its callbacks record what the library sends and
// answer point colours from the recorded bars.
#pragma once

#include "velmarra/exports.h"

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace FakeProgram_ns {

inline constexpr TColor newBarColour = 0x00FFFF;

struct FileInfo {
    std::array<std::u16string, 12> lines;
    bool obsoleteInformation;
};

struct RangeColouring {
    FileInformation_ns::FileInformationTypes::PulsesRange range;
    TColor colour;
};

struct ColourSequence {
    std::uint32_t startPoint;
    std::vector<UserInterfaceFacade_ns::ColourAndLength> runs;
};

struct Recorded {
    std::vector<std::int32_t> bars;   // one per EnterValueInChart
    std::vector<TColor> barColours;   // the colour of each bar
    std::vector<FileInfo> fileInfos;  // one per SetNewFileInfo
    std::vector<std::pair<std::int32_t, std::uint32_t>> histogram; // EnterValueOnMeanValuesChart
    std::vector<std::string> calls;   // names of the callbacks without arguments, in order
    std::vector<RangeColouring> rangeColourings;   // one per SetColourToPoints
    std::vector<ColourSequence> colourSequences;   // one per SetColourSequenceToPoints
    std::function<void()> onEnterValueInChart; // called before a bar is appended, when set
    std::function<void()> onSetColourSequenceToPoints; // called before the runs are painted, when set
};

// What the program has been sent since the last Reset.
Recorded& Program();
void Reset();

} // namespace FakeProgram_ns

namespace UserInterfaceFacade_ns {

inline bool operator==(const ColourAndLength& left, const ColourAndLength& right)
{
    return left.colour == right.colour && left.length == right.length;
}

inline std::ostream& operator<<(std::ostream& out, const ColourAndLength& run)
{
    return out << "{0x" << std::hex << run.colour << std::dec << ", " << run.length << "}";
}

} // namespace UserInterfaceFacade_ns
