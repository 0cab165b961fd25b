/*
 * Checks how the imports handler binds the program's callbacks from a loaded module. It binds them
 * in a fixed order and stops at the first one the module lacks. A handler with nothing bound
 * throws when a callback is called. BoundCallbacks turns each getter into bound or unbound, and
 * the test compares those lists step by step as modules with fewer or more exports are bound.
 */
#include "frame/ImportsHandlerForDLL.h"
#include "frame/ProgramCallbacks.h"
#include "platform/DynamicLinking.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ImportsAndExports_ns;

// The order here is the order the vectors below are compared in, so each position stands for one
// callback.
std::vector<bool> BoundCallbacks()
{
    const auto& handler = *importsHandler;
    return {handler.StartSavingPointColoursFunction() != nullptr,
            handler.StartLoadingPointColoursFunction() != nullptr,
            handler.FinishWithUsingPointColoursFunction() != nullptr,
            handler.StepProgressBarFunction() != nullptr,
            handler.StartDataLoadingFunction() != nullptr,
            handler.GetPointColourFunction() != nullptr,
            handler.SetColourToPointsFunction() != nullptr,
            handler.SetColourSequenceToPointsFunction() != nullptr,
            handler.EnterValueOnMeanValuesChartFunction() != nullptr,
            handler.SetNewFileInfoFunction() != nullptr,
            handler.EnterValueInChartFunction() != nullptr};
}

// One story in one process: the getters keep what earlier bindings left.
TEST(CallbackBinding, BindsInOrderAndStopsAtTheFirstMissingCallback)
{
    // Eleven entries, one for each getter read by BoundCallbacks.
    const std::vector<bool> none(11, false);
    std::vector<bool> allButLast(11, true);
    allButLast.back() = false;

    EXPECT_EQ(BoundCallbacks(), none);
    try {
        // Nothing has been bound yet, so the call throws a runtime_error that names the callback.
        CallProgram<ProgramCallback::StartDataLoading>();
        FAIL() << "an unbound callback was called";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Required function UserInterfaceFacade_ns::UIFacade::StartDataLoading is not bound");
    }

    EXPECT_EQ(importsHandler->SetExeHandle(Platform_ns::LoadModule(FAKE_MODULE_EMPTY)),
              "Could not find required function UserInterfaceFacade_ns::UIFacade::StartSavingPointColours in "
              "Vel_Marra");
    // The empty module fails on the first callback, so not one getter gets a function.
    EXPECT_EQ(BoundCallbacks(), none);

    EXPECT_EQ(importsHandler->SetExeHandle(Platform_ns::LoadModule(FAKE_MODULE_WITHOUT_ENTER_VALUE)),
              "Could not find required function UserInterfaceFacade_ns::UIFacade::EnterValueInChart in Vel_Marra");
    // EnterValueInChart comes last in the binding order, so the ten callbacks before it are bound
    // before the search fails.
    EXPECT_EQ(BoundCallbacks(), allButLast);

    EXPECT_EQ(importsHandler->SetExeHandle(Platform_ns::LoadModule(FAKE_MODULE_COMPLETE)), "");
    EXPECT_EQ(BoundCallbacks(), std::vector<bool>(11, true));
    // The same call that threw before now reaches the bound program.
    EXPECT_NO_THROW(CallProgram<ProgramCallback::StartDataLoading>());
}

} // namespace
