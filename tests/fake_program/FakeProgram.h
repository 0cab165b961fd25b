// A stand-in for the program in library tests: its callbacks record what the library sends and
// answer point colours from the recorded bars.
#pragma once

#include "velmarra/exports.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace FakeProgram_ns {

inline constexpr TColor newBarColour = 0x00FFFF;

struct FileInfo {
    std::array<std::u16string, 12> lines;
    bool obsoleteInformation;
};

struct Recorded {
    std::vector<std::int32_t> bars;   // one per EnterValueInChart
    std::vector<TColor> barColours;   // the colour of each bar
    std::vector<FileInfo> fileInfos;  // one per SetNewFileInfo
    std::vector<std::pair<std::int32_t, std::uint32_t>> histogram; // EnterValueOnMeanValuesChart
    std::vector<std::string> calls;   // names of the callbacks without arguments, in order
    std::function<void()> onEnterValueInChart; // called before a bar is appended, when set
};

// What the program has been sent since the last Reset.
Recorded& Program();
void Reset();

} // namespace FakeProgram_ns
