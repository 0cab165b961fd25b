/*
 * Keeps one chart shared by the program's callbacks. Values grow one pulse at a time through
 * EnterValueInChart, with room reserved beforehand from the pulse count in the summary lines.
 * Colours stay empty until the first SetColourToPoints fills one entry per value, and from then on
 * they keep that length.
 */
#include "BenchProgram.h"

#include "platform/DynamicLinking.h"

#include <cstdio>
#include <string>

namespace BenchProgram_ns {

namespace {
constexpr TColor newBarColour = 0x00FFFF;
Chart chart;
} // namespace

// The summary line that gives the pulse count.
constexpr int pulsesLine = 4;

Chart& PulseChart()
{
    return chart;
}

bool BindCallbacks()
{
    const std::string bound = SetExeHandle(Platform_ns::OwnModule());
    // An empty message means the library accepted the handle.
    if (!bound.empty()) {
        std::fprintf(stderr, "%s\n", bound.c_str());
    }
    return bound.empty();
}

} // namespace BenchProgram_ns

using BenchProgram_ns::PulseChart;

namespace UserInterfaceFacade_ns::UIFacade {

void StartSavingPointColours() {}

void StartLoadingPointColours() {}

void FinishWithUsingPointColours() {}

void StepProgressBar() {}

void StartDataLoading() {}

// Once colours exist, point must be below the number of values; the index is not checked here.
TColor GetPointColour(std::uint32_t point)
{
    return PulseChart().colours.empty() ? BenchProgram_ns::newBarColour : PulseChart().colours[point];
}

void SetColourToPoints(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour)
{
    if (PulseChart().colours.empty()) {
        PulseChart().colours.assign(PulseChart().values.size(), BenchProgram_ns::newBarColour);
    }
    // The range is half-open: {3, 5} colours points 3 and 4.
    for (std::uint32_t point = range.firstPoint; point < range.endPoint; ++point) {
        PulseChart().colours[point] = colour;
    }
}

void SetColourSequenceToPoints(std::uint32_t startPoint, const ColourAndLength* first, const ColourAndLength* last)
{
    // The runs follow each other: starting at 10 with lengths 2 and 3, they cover points 10 to 11
    // and 12 to 14.
    for (; first != last; ++first) {
        SetColourToPoints({startPoint, startPoint + first->length}, first->colour);
        startPoint += first->length;
    }
}

void EnterValueOnMeanValuesChart(std::int32_t, std::uint32_t) {}

void SetNewFileInfo(FileInfoLines& lines, bool)
{
    std::size_t pulses = 0;
    // Only the leading digits are read, so "1200 pulses" gives 1200, and a line with no leading
    // digit reserves nothing.
    for (const char16_t* digit = lines[BenchProgram_ns::pulsesLine]; *digit >= u'0' && *digit <= u'9'; ++digit) {
        pulses = pulses * 10 + static_cast<std::size_t>(*digit - u'0');
    }
    PulseChart().values.reserve(pulses);
}

void EnterValueInChart(std::int32_t pulseLength)
{
    BenchProgram_ns::chart.values.push_back(pulseLength);
    // Keeps colours either empty or the same length as values.
    if (!BenchProgram_ns::chart.colours.empty()) {
        BenchProgram_ns::chart.colours.push_back(BenchProgram_ns::newBarColour);
    }
}

} // namespace UserInterfaceFacade_ns::UIFacade
