#include "BenchProgram.h"

namespace BenchProgram_ns {

namespace {
constexpr TColor newBarColour = 0x00FFFF;
Chart chart;
} // namespace

Chart& PulseChart()
{
    return chart;
}

} // namespace BenchProgram_ns

using BenchProgram_ns::PulseChart;

namespace UserInterfaceFacade_ns::UIFacade {

void StartSavingPointColours() {}

void StartLoadingPointColours() {}

void FinishWithUsingPointColours() {}

void StepProgressBar() {}

void StartDataLoading() {}

TColor GetPointColour(std::uint32_t point)
{
    return PulseChart().colours[point];
}

void SetColourToPoints(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour)
{
    for (std::uint32_t point = range.firstPoint; point < range.endPoint; ++point) {
        PulseChart().colours[point] = colour;
    }
}

void SetColourSequenceToPoints(std::uint32_t startPoint, const ColourAndLength* first, const ColourAndLength* last)
{
    for (; first != last; ++first) {
        SetColourToPoints({startPoint, startPoint + first->length}, first->colour);
        startPoint += first->length;
    }
}

void EnterValueOnMeanValuesChart(std::int32_t, std::uint32_t) {}

void SetNewFileInfo(FileInfoLines&, bool) {}

void EnterValueInChart(std::int32_t pulseLength)
{
    BenchProgram_ns::chart.values.push_back(pulseLength);
    BenchProgram_ns::chart.colours.push_back(BenchProgram_ns::newBarColour);
}

} // namespace UserInterfaceFacade_ns::UIFacade
