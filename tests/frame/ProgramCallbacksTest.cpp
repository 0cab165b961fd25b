/*
 * Checks the table of program callback names. Each decorated name must demangle to its qualified
 * name. Looking that name up in the running executable must give the address of the function with
 * that name. Calls made through CallProgram must then reach the fake program and change what it
 * records.
 */
#include "fake_program/FakeProgram.h"
#include "frame/ProgramCallbacks.h"
#include "platform/DynamicLinking.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace ImportsAndExports_ns;

std::string Demangle(const char* decorated)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free releases it. A nonzero status gives
    // an empty string, which then fails the prefix check.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(decorated, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 ? plain.get() : "";
}

TEST(ProgramCallbacks, EveryDecoratedNameIsTheCallbackItNames)
{
    using namespace UserInterfaceFacade_ns::UIFacade;
    // The order must match programCallbackNames, since the entries are compared by index.
    const void* const functions[] = {
        reinterpret_cast<void*>(&StartSavingPointColours),  reinterpret_cast<void*>(&StartLoadingPointColours),
        reinterpret_cast<void*>(&FinishWithUsingPointColours), reinterpret_cast<void*>(&StepProgressBar),
        reinterpret_cast<void*>(&StartDataLoading),         reinterpret_cast<void*>(&GetPointColour),
        reinterpret_cast<void*>(&SetColourToPoints),        reinterpret_cast<void*>(&SetColourSequenceToPoints),
        reinterpret_cast<void*>(&EnterValueOnMeanValuesChart), reinterpret_cast<void*>(&SetNewFileInfo),
        reinterpret_cast<void*>(&EnterValueInChart)};
    ASSERT_EQ(std::size(functions), programCallbackNames.size());

    const auto program = Platform_ns::OwnModule();
    for (std::size_t i = 0; i < programCallbackNames.size(); ++i) {
        const auto& name = programCallbackNames[i];
        // Matching up to "(" ignores the parameter list but rejects a name that merely begins with
        // the expected one.
        EXPECT_EQ(Demangle(name.decorated).rfind(std::string(name.qualified) + "(", 0), 0u) << name.decorated;
        EXPECT_EQ(Platform_ns::LookUpFunction(program, name.decorated), functions[i]) << name.qualified;
    }
}

TEST(ProgramCallbacks, CallsReachTheBoundProgram)
{
    FakeProgram_ns::Reset();
    CallProgram<ProgramCallback::EnterValueInChart>(17);
    // Colours the range 0..1, that is point 0, and then reads point 0's colour back through the
    // program.
    CallProgram<ProgramCallback::SetColourToPoints>(FileInformation_ns::FileInformationTypes::PulsesRange{0, 1},
                                                    0x123456);
    EXPECT_EQ(CallProgram<ProgramCallback::GetPointColour>(0u), 0x123456);
    EXPECT_EQ(FakeProgram_ns::Program().bars, std::vector<std::int32_t>{17});
}

} // namespace
