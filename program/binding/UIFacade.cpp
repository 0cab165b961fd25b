// The program's callbacks, through which the library shows what it does and reads and writes
// the colours of the points. Each forwards at once to the main window.
#include "program/window/TuserInterface.h"
#include "velmarra/exports.h"

#include <array>

namespace UserInterfaceFacade_ns::UIFacade {

// Each callback dereferences userInterface without a check, so it must point to the main window
// before the library calls any of them.
void StartSavingPointColours()
{
    userInterface->StartSavingPointColours();
}

void StartLoadingPointColours()
{
    userInterface->StartLoadingPointColours();
}

void FinishWithUsingPointColours()
{
    userInterface->FinishWithUsingPointColours();
}

void StepProgressBar()
{
    userInterface->StepProgressBar();
}

void StartDataLoading()
{
    userInterface->StartDataLoading();
}

TColor GetPointColour(std::uint32_t point)
{
    return userInterface->GetPointColour(point);
}

void SetColourToPoints(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour)
{
    userInterface->SetColourToPoints(range, colour);
}

void SetColourSequenceToPoints(std::uint32_t startPoint, const ColourAndLength* first, const ColourAndLength* last)
{
    userInterface->SetColourSequenceToPoints(startPoint, first, last);
}

void EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity)
{
    userInterface->EnterValueOnMeanValuesChart(waveLength, quantity);
}

// The texts are copied before the call, so the main window never keeps the library's buffers.
void SetNewFileInfo(FileInfoLines& lines, bool obsoleteInformation)
{
    std::array<QString, 12> texts;
    for (std::size_t line = 0; line < texts.size(); ++line) {
        // With no length given, each line must be a UTF-16 string ending in a zero, and lines must
        // hold at least the 12 entries read here.
        texts[line] = QString::fromUtf16(lines[line]);
    }
    userInterface->SetNewFileInfo(texts, obsoleteInformation);
}

void EnterValueInChart(std::int32_t pulseLength)
{
    userInterface->EnterValueInChart(pulseLength);
}

} // namespace UserInterfaceFacade_ns::UIFacade
