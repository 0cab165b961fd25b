// The program's callbacks by name, and the one way the library calls them.
#pragma once

#include "frame/ImportsHandlerForDLL.h"

#include <array>
#include <string>
#include <utility>

// One row per callback, in binding order: its name and the decorated name the program exports.
#define VELMARRA_PROGRAM_CALLBACKS(ROW)                                                                              \
    ROW(StartSavingPointColours, "_ZN22UserInterfaceFacade_ns8UIFacade23StartSavingPointColoursEv")                 \
    ROW(StartLoadingPointColours, "_ZN22UserInterfaceFacade_ns8UIFacade24StartLoadingPointColoursEv")               \
    ROW(FinishWithUsingPointColours, "_ZN22UserInterfaceFacade_ns8UIFacade27FinishWithUsingPointColoursEv")         \
    ROW(StepProgressBar, "_ZN22UserInterfaceFacade_ns8UIFacade15StepProgressBarEv")                                 \
    ROW(StartDataLoading, "_ZN22UserInterfaceFacade_ns8UIFacade16StartDataLoadingEv")                               \
    ROW(GetPointColour, "_ZN22UserInterfaceFacade_ns8UIFacade14GetPointColourEj")                                   \
    ROW(SetColourToPoints,                                                                                           \
        "_ZN22UserInterfaceFacade_ns8UIFacade17SetColourToPointsEN18FileInformation_ns20FileInformationTypes11"     \
        "PulsesRangeEi")                                                                                             \
    ROW(SetColourSequenceToPoints,                                                                                   \
        "_ZN22UserInterfaceFacade_ns8UIFacade25SetColourSequenceToPointsEjPKNS_15ColourAndLengthES3_")              \
    ROW(EnterValueOnMeanValuesChart, "_ZN22UserInterfaceFacade_ns8UIFacade27EnterValueOnMeanValuesChartEij")        \
    ROW(SetNewFileInfo, "_ZN22UserInterfaceFacade_ns8UIFacade14SetNewFileInfoERA12_PKDsb")                          \
    ROW(EnterValueInChart, "_ZN22UserInterfaceFacade_ns8UIFacade17EnterValueInChartEi")

namespace ImportsAndExports_ns {

enum class ProgramCallback {
#define VELMARRA_CALLBACK_ENUMERATOR(name, decorated) name,
    VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_ENUMERATOR)
#undef VELMARRA_CALLBACK_ENUMERATOR
};

struct ProgramCallbackName {
    const char* decorated;
    const char* qualified;
};

inline constexpr std::array programCallbackNames = {
#define VELMARRA_CALLBACK_NAME(name, decorated) ProgramCallbackName{decorated, "UserInterfaceFacade_ns::UIFacade::" #name},
    VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_NAME)
#undef VELMARRA_CALLBACK_NAME
};

inline const ProgramCallbackName& NameOf(ProgramCallback callback)
{
    return programCallbackNames[static_cast<std::size_t>(callback)];
}

// The getter of each callback.
template <ProgramCallback callback>
struct ProgramCallbackGetter;
#define VELMARRA_CALLBACK_GETTER(name, decorated)                                                                    \
    template <>                                                                                                      \
    struct ProgramCallbackGetter<ProgramCallback::name> {                                                            \
        static auto Get(const ImportsHandlerForDLL& handler) { return handler.name##Function(); }                    \
    };
VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_GETTER)
#undef VELMARRA_CALLBACK_GETTER

[[noreturn]] void ThrowCallbackNotBound(ProgramCallback callback);

// The bound address of a callback of the program, for a caller that calls it many times; a
// callback that was never bound throws.
template <ProgramCallback callback>
auto BoundProgramCallback()
{
    const auto function = ProgramCallbackGetter<callback>::Get(*importsHandler);
    if (function == nullptr) {
        ThrowCallbackNotBound(callback);
    }
    return function;
}

// Calls a callback of the program through the binder; a callback that was never bound throws
// instead of being called.
template <ProgramCallback callback, typename... Arguments>
decltype(auto) CallProgram(Arguments&&... arguments)
{
    return BoundProgramCallback<callback>()(std::forward<Arguments>(arguments)...);
}

} // namespace ImportsAndExports_ns
