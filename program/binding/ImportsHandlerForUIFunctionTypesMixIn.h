// The library's service functions that the program binds, in binding order, and their types.
#pragma once

#include "velmarra/exports.h"

#include <array>
#include <cstddef>

// One row per service function: the binder's getter stem, the qualified name and the decorated
// name under which the library exports it.
#define VELMARRA_LIBRARY_SERVICES(ROW)                                                                               \
    ROW(FileInformationProcessFileOpening, FileInformationProxy::ProcessFileOpening,                                 \
        "_ZN20FileInformationProxy18ProcessFileOpeningEPKDs")                                                       \
    ROW(CSWFileCreationCreate, OutputFileCreation_ns::CSWFileCreationProxy::Create,                                  \
        "_ZN21OutputFileCreation_ns20CSWFileCreationProxy6CreateEPKDsssbS2_")                                       \
    ROW(TZXFileCreationProcessFileOpening, OutputFileCreation_ns::TZXFileCreationProxy::ProcessFileOpening,          \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy18ProcessFileOpeningEPKc")                                 \
    ROW(CloseFile, OutputFileCreation_ns::TZXFileCreationProxy::CloseFile,                                           \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy9CloseFileEv")                                             \
    ROW(WriteGap, OutputFileCreation_ns::TZXFileCreationProxy::WriteGap,                                             \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy8WriteGapEN18FileInformation_ns20FileInformationTypes11"   \
        "PulsesRangeE")                                                                                              \
    ROW(WritePureTone, OutputFileCreation_ns::TZXFileCreationProxy::WritePureTone,                                   \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy13WritePureToneEN18FileInformation_ns20FileInformationTypes" \
        "11PulsesRangeE")                                                                                            \
    ROW(WriteSequenceOfPulses, OutputFileCreation_ns::TZXFileCreationProxy::WriteSequenceOfPulses,                   \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy21WriteSequenceOfPulsesEN18FileInformation_ns20"           \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(WritePureData, OutputFileCreation_ns::TZXFileCreationProxy::WritePureData,                                   \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy13WritePureDataEN18FileInformation_ns20FileInformationTypes" \
        "11PulsesRangeE")                                                                                            \
    ROW(WriteBlock11, OutputFileCreation_ns::TZXFileCreationProxy::WriteBlock11,                                     \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy12WriteBlock11EN18FileInformation_ns20FileInformationTypes" \
        "11PulsesRangeE")                                                                                            \
    ROW(WriteTextDescription, OutputFileCreation_ns::TZXFileCreationProxy::WriteTextDescription,                     \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy20WriteTextDescriptionEPKc")                               \
    ROW(WriteStopTheTape, OutputFileCreation_ns::TZXFileCreationProxy::WriteStopTheTape,                             \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy16WriteStopTheTapeEv")                                     \
    ROW(WriteStop48K, OutputFileCreation_ns::TZXFileCreationProxy::WriteStop48K,                                     \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy12WriteStop48KEv")                                         \
    ROW(WriteHighSignalLevel, OutputFileCreation_ns::TZXFileCreationProxy::WriteHighSignalLevel,                     \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy20WriteHighSignalLevelEv")                                 \
    ROW(WriteLowSignalLevel, OutputFileCreation_ns::TZXFileCreationProxy::WriteLowSignalLevel,                       \
        "_ZN21OutputFileCreation_ns20TZXFileCreationProxy19WriteLowSignalLevelEv")                                  \
    ROW(ColourPulsesRowOfPulses, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesRowOfPulses,             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy23ColourPulsesRowOfPulsesEN18FileInformation_ns20"       \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(SavePointColours, PulsesInformation_ns::PulseColourSettingProxy::SavePointColours,                           \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy16SavePointColoursEv")                                   \
    ROW(LoadPointColours, PulsesInformation_ns::PulseColourSettingProxy::LoadPointColours,                           \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy16LoadPointColoursEv")                                   \
    ROW(CouplePulsesSpectrum, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesSpectrum,                   \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy20CouplePulsesSpectrumEN18FileInformation_ns20"          \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesEnterprise, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesEnterprise,               \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy22CouplePulsesEnterpriseEN18FileInformation_ns20"        \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesZX81, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesZX81,                           \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy16CouplePulsesZX81EN18FileInformation_ns20"              \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesCommodore, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesCommodore,                 \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy21CouplePulsesCommodoreEN18FileInformation_ns20"         \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesDragon, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesDragon,                       \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy18CouplePulsesDragonEN18FileInformation_ns20"            \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(ColourPulsesCarrierTone, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesCarrierTone,             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy23ColourPulsesCarrierToneEN18FileInformation_ns20"       \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(ColourPulsesGap, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesGap,                             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy15ColourPulsesGapEN18FileInformation_ns20"               \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(ColourPulsesDataStartMark, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesDataStartMark,         \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy25ColourPulsesDataStartMarkEN18FileInformation_ns20"     \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(ColourPulsesDataEndMark, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesDataEndMark,             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy23ColourPulsesDataEndMarkEN18FileInformation_ns20"       \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(ColourPulsesSpecialColour, PulsesInformation_ns::PulseColourSettingProxy::ColourPulsesSpecialColour,         \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy25ColourPulsesSpecialColourEN18FileInformation_ns20"     \
        "FileInformationTypes11PulsesRangeEi")                                                                       \
    ROW(CouplePulsesAtom300, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesAtom300,                     \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy19CouplePulsesAtom300EN18FileInformation_ns20"           \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesAtom1200, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesAtom1200,                   \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy20CouplePulsesAtom1200EN18FileInformation_ns20"          \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesKCS, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesKCS,                             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy15CouplePulsesKCSEN18FileInformation_ns20"               \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesBBC1200, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesBBC1200,                     \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy19CouplePulsesBBC1200EN18FileInformation_ns20"           \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CouplePulsesMSX, PulsesInformation_ns::PulseColourSettingProxy::CouplePulsesMSX,                             \
        "_ZN20PulsesInformation_ns23PulseColourSettingProxy15CouplePulsesMSXEN18FileInformation_ns20"               \
        "FileInformationTypes11PulsesRangeE")                                                                        \
    ROW(CheckTimeIsInRange, PulsesInformation_ns::TimeQueryingProxy::CheckTimeIsInRange,                             \
        "_ZN20PulsesInformation_ns17TimeQueryingProxy18CheckTimeIsInRangeEd")                                       \
    ROW(FindPointAtTime, PulsesInformation_ns::TimeQueryingProxy::FindPointAtTime,                                   \
        "_ZN20PulsesInformation_ns17TimeQueryingProxy15FindPointAtTimeEdRj")                                        \
    ROW(GetTimeBeforePoint, PulsesInformation_ns::TimeQueryingProxy::GetTimeBeforePoint,                             \
        "_ZN20PulsesInformation_ns17TimeQueryingProxy18GetTimeBeforePointEj")                                       \
    ROW(GetTimeSpan, PulsesInformation_ns::TimeQueryingProxy::GetTimeSpan,                                           \
        "_ZN20PulsesInformation_ns17TimeQueryingProxy11GetTimeSpanEN18FileInformation_ns20FileInformationTypes11"   \
        "PulsesRangeERdRi")                                                                                          \
    ROW(FindPulseFromPoint, PulsesInformation_ns::PulseFindingProxy::FindPulseFromPoint,                             \
        "_ZN20PulsesInformation_ns17PulseFindingProxy18FindPulseFromPointEjiiRj")                                   \
    ROW(FindGapColouredPulseFromPoint, PulsesInformation_ns::PulseFindingProxy::FindGapColouredPulseFromPoint,       \
        "_ZN20PulsesInformation_ns17PulseFindingProxy29FindGapColouredPulseFromPointEjRj")                          \
    ROW(Find1WaveMeansAndFillAnalysisChart, PulsesInformation_ns::MeanValueFindingProxy::Find1WaveMeansAndFillAnalysisChart, \
        "_ZN20PulsesInformation_ns21MeanValueFindingProxy34Find1WaveMeansAndFillAnalysisChartEN18FileInformation_ns" \
        "20FileInformationTypes11PulsesRangeERNS_18MeanWaveValuesDataE")                                             \
    ROW(Find2WaveMeansAndFillAnalysisChart, PulsesInformation_ns::MeanValueFindingProxy::Find2WaveMeansAndFillAnalysisChart, \
        "_ZN20PulsesInformation_ns21MeanValueFindingProxy34Find2WaveMeansAndFillAnalysisChartEN18FileInformation_ns" \
        "20FileInformationTypes11PulsesRangeERNS_18MeanWaveValuesDataES5_RdS6_")                                     \
    ROW(Find3WaveMeansAndFillAnalysisChart, PulsesInformation_ns::MeanValueFindingProxy::Find3WaveMeansAndFillAnalysisChart, \
        "_ZN20PulsesInformation_ns21MeanValueFindingProxy34Find3WaveMeansAndFillAnalysisChartEN18FileInformation_ns" \
        "20FileInformationTypes11PulsesRangeERNS_18MeanWaveValuesDataES5_S5_")

namespace ImportsAndExports_ns {

// Position of each service function in the binding order.
enum class LibraryService : std::size_t {
// Each row becomes one enumerator named by its stem. With no initialisers they count up from 0 in
// row order: FileInformationProcessFileOpening is 0, CSWFileCreationCreate is 1, and
// Find3WaveMeansAndFillAnalysisChart, the last of 41 rows, is 40. The trailing comma left by the
// last row is allowed in an enumerator list.
#define VELMARRA_SERVICE_ENUMERATOR(stem, qualified, decorated) stem,
    // Expands the same table as libraryServiceNames below, so an enumerator's value is always the
    // index of its own row there. Adding, removing or moving a row shifts both together, and the
    // getters of ImportsHandlerForUI, declared from the same table, follow as well.
    VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_ENUMERATOR)
#undef VELMARRA_SERVICE_ENUMERATOR
};

// The two names of one service function, held as plain C string pointers so that the whole table
// can be a constexpr array.
struct LibraryServiceName {
    // The table's third column as it stands. Adjacent string literals are joined by the compiler,
    // so the two literals of the WriteGap row become one string.
    const char* decorated;
    // The second column turned into text by the # operator. The column has no spaces, so the text
    // has none either: "OutputFileCreation_ns::TZXFileCreationProxy::CloseFile".
    const char* qualified;
};

// Class template argument deduction gives std::array<LibraryServiceName, 41>. Each entry reorders
// the row's columns into the struct's field order, decorated first. The last entry's trailing
// comma is allowed in a braced list. An entry is found with
// libraryServiceNames[static_cast<std::size_t>(LibraryService::GetTimeSpan)], which is index 35.
inline constexpr std::array libraryServiceNames = {
#define VELMARRA_SERVICE_NAME(stem, qualified, decorated) LibraryServiceName{decorated, #qualified},
    VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_NAME)
#undef VELMARRA_SERVICE_NAME
};

// Counted from the array rather than written by hand, so it follows the table: 41 now, and one
// more for each added row.
inline constexpr std::size_t numberOfLibraryServices = libraryServiceNames.size();

// One function-pointer type per service function, named after its getter.
class ImportsHandlerForUIFunctionTypesMixIn {
public:
// decltype(&qualified) takes the pointer type straight from the declaration in velmarra/exports.h,
// for example CloseFileFunctionType for the CloseFile row. Function pointer types do not convert
// into one another implicitly. If a declaration there changes, any command constructor that takes
// a fixed pointer type stops compiling. One such type is the const char* (*)(const char16_t*) of
// WCharArrayNonMemRetExMessageCommand.
#define VELMARRA_SERVICE_TYPE(stem, qualified, decorated) using stem##FunctionType = decltype(&qualified);
    // The decorated column is ignored here, and the qualified name appears only inside decltype,
    // an unevaluated operand. These aliases therefore need only each function's declaration, not
    // its definition. Every getter of ImportsHandlerForUI returns the alias that matches its stem.
    VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_TYPE)
#undef VELMARRA_SERVICE_TYPE
};

} // namespace ImportsAndExports_ns
