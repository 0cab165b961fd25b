/*
 * Stands in for the user-interface facade in tests. Each facade function records its call or
 * arguments in the one Recorded object that Program returns. The colouring calls also paint the
 * per-bar colours that GetPointColour reads back, through at(), and EnterValueInChart adds the
 * bars. Reset between tests starts again from a fresh Recorded.
 */
#include "fake_program/FakeProgram.h"

namespace FakeProgram_ns {

Recorded& Program()
{
    static Recorded recorded;
    return recorded;
}

void Reset()
{
    // Assigning a fresh Recorded clears every record, the hooks included.
    Program() = Recorded{};
}

} // namespace FakeProgram_ns

using FakeProgram_ns::Program;

namespace {

void Paint(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour)
{
    // Paints the half-open range: {3, 6} colours points 3, 4 and 5, and a range whose end does not
    // lie past its start paints nothing.
    for (std::uint32_t point = range.firstPoint; point < range.endPoint; ++point) {
        Program().barColours.at(point) = colour;
    }
}

} // namespace

namespace UserInterfaceFacade_ns::UIFacade {

void StartSavingPointColours()
{
    Program().calls.emplace_back("StartSavingPointColours");
}

void StartLoadingPointColours()
{
    Program().calls.emplace_back("StartLoadingPointColours");
}

void FinishWithUsingPointColours()
{
    Program().calls.emplace_back("FinishWithUsingPointColours");
}

void StepProgressBar()
{
    Program().calls.emplace_back("StepProgressBar");
}

void StartDataLoading()
{
    Program().calls.emplace_back("StartDataLoading");
}

TColor GetPointColour(std::uint32_t point)
{
    return Program().barColours.at(point);
}

void SetColourToPoints(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour)
{
    Program().rangeColourings.push_back({range, colour});
    Paint(range, colour);
}

void SetColourSequenceToPoints(std::uint32_t startPoint, const ColourAndLength* first, const ColourAndLength* last)
{
    auto& program = Program();
    // The hook runs before anything is recorded, so it sees the state left by earlier calls.
    if (program.onSetColourSequenceToPoints) {
        program.onSetColourSequenceToPoints();
    }
    program.colourSequences.push_back({startPoint, {first, last}});
    for (; first != last; ++first) {
        // The runs follow one another: starting from point 10, lengths 2 and 3 paint points 10–11
        // and then 12–14.
        Paint({startPoint, startPoint + first->length}, first->colour);
        startPoint += first->length;
    }
}

void EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity)
{
    Program().histogram.emplace_back(waveLength, quantity);
}

void SetNewFileInfo(FileInfoLines& lines, bool obsoleteInformation)
{
    FakeProgram_ns::FileInfo info{{}, obsoleteInformation};
    // Copies as many lines as the record holds, indexing into the caller's lines.
    for (std::size_t i = 0; i < info.lines.size(); ++i) {
        info.lines[i] = lines[i];
    }
    Program().fileInfos.push_back(info);
}

#ifndef FAKE_PROGRAM_WITHOUT_ENTER_VALUE_IN_CHART
void EnterValueInChart(std::int32_t pulseLength)
{
    auto& program = Program();
    if (program.onEnterValueInChart) {
        program.onEnterValueInChart();
    }
    program.bars.push_back(pulseLength);
    // Each new bar also gets newBarColour, so each call adds one entry to both bars and
    // barColours.
    program.barColours.push_back(FakeProgram_ns::newBarColour);
}
#endif

} // namespace UserInterfaceFacade_ns::UIFacade
