// The library's one holder of the program's module handle and of the program's callbacks.
#pragma once

#include "frame/GlobalTypes.h"
#include "velmarra/exports.h"

#include <string>

namespace ImportsAndExports_ns {

// Names the type of a pointer to each UIFacade member of the program, so the getters and fields
// take their types from the program's declarations.
class ImportsHandlerForDLLMixIn : GlobalTypes_ns::copy_protected {
public:
    using StartSavingPointColoursType = decltype(&UserInterfaceFacade_ns::UIFacade::StartSavingPointColours);
    using StartLoadingPointColoursType = decltype(&UserInterfaceFacade_ns::UIFacade::StartLoadingPointColours);
    using FinishWithUsingPointColoursType = decltype(&UserInterfaceFacade_ns::UIFacade::FinishWithUsingPointColours);
    using StepProgressBarType = decltype(&UserInterfaceFacade_ns::UIFacade::StepProgressBar);
    using StartDataLoadingType = decltype(&UserInterfaceFacade_ns::UIFacade::StartDataLoading);
    using GetPointColourType = decltype(&UserInterfaceFacade_ns::UIFacade::GetPointColour);
    using SetColourToPointsType = decltype(&UserInterfaceFacade_ns::UIFacade::SetColourToPoints);
    using SetColourSequenceToPointsType = decltype(&UserInterfaceFacade_ns::UIFacade::SetColourSequenceToPoints);
    using EnterValueOnMeanValuesChartType = decltype(&UserInterfaceFacade_ns::UIFacade::EnterValueOnMeanValuesChart);
    using SetNewFileInfoType = decltype(&UserInterfaceFacade_ns::UIFacade::SetNewFileInfo);
    using EnterValueInChartType = decltype(&UserInterfaceFacade_ns::UIFacade::EnterValueInChart);
};

// The binder's interface: each getter returns the address SetExeHandle stored for its callback,
// which is null while unbound.
class ImportsHandlerForDLL : public ImportsHandlerForDLLMixIn {
public:
    // BoundProgramCallback reads these through ProgramCallbackGetter and throws on null. A new row
    // in VELMARRA_PROGRAM_CALLBACKS needs a type in the mix-in and a getter here, because the
    // implementation generates an override, a field and a binding step from each row.
    virtual StartSavingPointColoursType StartSavingPointColoursFunction() const = 0;
    virtual StartLoadingPointColoursType StartLoadingPointColoursFunction() const = 0;
    virtual FinishWithUsingPointColoursType FinishWithUsingPointColoursFunction() const = 0;
    virtual StepProgressBarType StepProgressBarFunction() const = 0;
    virtual StartDataLoadingType StartDataLoadingFunction() const = 0;
    virtual GetPointColourType GetPointColourFunction() const = 0;
    virtual SetColourToPointsType SetColourToPointsFunction() const = 0;
    virtual SetColourSequenceToPointsType SetColourSequenceToPointsFunction() const = 0;
    virtual EnterValueOnMeanValuesChartType EnterValueOnMeanValuesChartFunction() const = 0;
    virtual SetNewFileInfoType SetNewFileInfoFunction() const = 0;
    virtual EnterValueInChartType EnterValueInChartFunction() const = 0;

    // Binds the eleven callbacks from the program's module; "" when all were found, otherwise
    // the message naming the first one missing.
    virtual std::string SetExeHandle(void* instance) = 0;

protected:
    // Protected and non-virtual, so deleting a handler through an ImportsHandlerForDLL pointer
    // does not compile.
    ~ImportsHandlerForDLL() = default;
};

// Points at the single handler object of the implementation file; the pointer itself cannot be
// reseated.
extern ImportsHandlerForDLL* const importsHandler;

} // namespace ImportsAndExports_ns
