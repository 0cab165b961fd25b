// The boundary between the analysis library (libVelMarra.so) and the program (Vel_Marra).
// Both deliverables include this header: it declares every export of the library, every
// callback of the program and the types that cross between them.
#pragma once

#include <cstdint>

#define VELMARRA_EXPORT __attribute__((visibility("default")))

// A colour 0x00BBGGRR, one per point of the pulse chart.
using TColor = std::int32_t;

namespace FileInformation_ns {

class FileInformationTypes {
public:
    // Half-open range of points [firstPoint, endPoint).
    struct PulsesRange {
        std::uint32_t firstPoint;
        std::uint32_t endPoint;
    };
};

} // namespace FileInformation_ns

namespace PulsesInformation_ns {

// The result for one wave group.
struct MeanWaveValuesData {
    double frequency;
    double lengthInSamples;
    std::uint16_t tStates;
    std::uint32_t quantity;
};

} // namespace PulsesInformation_ns

namespace UserInterfaceFacade_ns {

// A run of `length` consecutive points of one colour.
struct ColourAndLength {
    TColor colour;
    std::uint32_t length;
};

} // namespace UserInterfaceFacade_ns

// Hand-shake of the library, under plain names.
extern "C" {
VELMARRA_EXPORT std::uint8_t GetMajorVersion();
VELMARRA_EXPORT std::uint8_t GetMinorVersion();
// The argument is the program's module handle, as dlopen(nullptr, RTLD_NOW) gives it.
VELMARRA_EXPORT const char* SetExeHandle(void* instance);
}

// The library's service exports. Functions that answer `const char*` return the library's
// result text: "" on success, otherwise the failure message.
namespace FileInformationProxy {
VELMARRA_EXPORT const char* ProcessFileOpening(const char16_t* fileName);
}

namespace PulsesInformation_ns {

using FileInformation_ns::FileInformationTypes;

namespace TimeQueryingProxy {
VELMARRA_EXPORT bool CheckTimeIsInRange(double seconds);
VELMARRA_EXPORT void FindPointAtTime(double seconds, std::uint32_t& point);
VELMARRA_EXPORT double GetTimeBeforePoint(std::uint32_t point);
VELMARRA_EXPORT void GetTimeSpan(FileInformationTypes::PulsesRange range, double& seconds, std::int32_t& samples);
} // namespace TimeQueryingProxy

namespace PulseFindingProxy {
VELMARRA_EXPORT const char* FindPulseFromPoint(std::uint32_t startPoint, std::int32_t lowerBound, std::int32_t upperBound,
                                               std::uint32_t& foundPoint);
VELMARRA_EXPORT const char* FindGapColouredPulseFromPoint(std::uint32_t startPoint, std::uint32_t& foundPoint);
} // namespace PulseFindingProxy

namespace MeanValueFindingProxy {
VELMARRA_EXPORT const char* Find1WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range,
                                                               MeanWaveValuesData& waves);
VELMARRA_EXPORT const char* Find2WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range,
                                                               MeanWaveValuesData& shortWaves,
                                                               MeanWaveValuesData& longWaves, double& kcsBaudRate,
                                                               double& acornBaudRate);
VELMARRA_EXPORT const char* Find3WaveMeansAndFillAnalysisChart(FileInformationTypes::PulsesRange range,
                                                               MeanWaveValuesData& shortWaves,
                                                               MeanWaveValuesData& mediumWaves,
                                                               MeanWaveValuesData& longWaves);
} // namespace MeanValueFindingProxy

namespace PulseColourSettingProxy {
VELMARRA_EXPORT void ColourPulsesCarrierTone(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT void ColourPulsesGap(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT void ColourPulsesDataStartMark(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT void ColourPulsesDataEndMark(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT void ColourPulsesRowOfPulses(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT void ColourPulsesSpecialColour(FileInformationTypes::PulsesRange range, TColor colour);
VELMARRA_EXPORT const char* CouplePulsesSpectrum(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesEnterprise(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesZX81(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesCommodore(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesKCS(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesBBC1200(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesAtom300(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesAtom1200(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesMSX(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* CouplePulsesDragon(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* SavePointColours();
VELMARRA_EXPORT const char* LoadPointColours();
} // namespace PulseColourSettingProxy

} // namespace PulsesInformation_ns

namespace OutputFileCreation_ns {

namespace TZXFileCreationProxy {
using FileInformation_ns::FileInformationTypes;
VELMARRA_EXPORT const char* ProcessFileOpening(const char* fileName);
VELMARRA_EXPORT const char* CloseFile();
VELMARRA_EXPORT const char* WriteGap(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* WritePureTone(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* WriteSequenceOfPulses(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* WritePureData(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* WriteBlock11(FileInformationTypes::PulsesRange range);
VELMARRA_EXPORT const char* WriteTextDescription(const char* description);
VELMARRA_EXPORT const char* WriteStopTheTape();
VELMARRA_EXPORT const char* WriteStop48K();
VELMARRA_EXPORT const char* WriteHighSignalLevel();
VELMARRA_EXPORT const char* WriteLowSignalLevel();
} // namespace TZXFileCreationProxy

namespace CSWFileCreationProxy {
VELMARRA_EXPORT const char* Create(const char16_t* wavFileName, std::int16_t lowFilter, std::int16_t highFilter,
                                   bool removePhaseShift, const char16_t* signature);
} // namespace CSWFileCreationProxy

} // namespace OutputFileCreation_ns

// The program's callbacks, which the library finds by their exported names.
namespace UserInterfaceFacade_ns::UIFacade {

// The twelve file-summary lines handed to SetNewFileInfo.
using FileInfoLines = const char16_t* [12];

VELMARRA_EXPORT void StartSavingPointColours();
VELMARRA_EXPORT void StartLoadingPointColours();
VELMARRA_EXPORT void FinishWithUsingPointColours();
VELMARRA_EXPORT void StepProgressBar();
VELMARRA_EXPORT void StartDataLoading();
VELMARRA_EXPORT TColor GetPointColour(std::uint32_t point);
VELMARRA_EXPORT void SetColourToPoints(FileInformation_ns::FileInformationTypes::PulsesRange range, TColor colour);
VELMARRA_EXPORT void SetColourSequenceToPoints(std::uint32_t startPoint, const ColourAndLength* first,
                                               const ColourAndLength* last);
VELMARRA_EXPORT void EnterValueOnMeanValuesChart(std::int32_t waveLength, std::uint32_t quantity);
VELMARRA_EXPORT void SetNewFileInfo(FileInfoLines& lines, bool obsoleteInformation);
VELMARRA_EXPORT void EnterValueInChart(std::int32_t pulseLength);

} // namespace UserInterfaceFacade_ns::UIFacade
