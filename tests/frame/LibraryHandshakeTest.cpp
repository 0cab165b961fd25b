/*
 * Loads the built library at run time and calls its exports by name, as a program would. These are
 * the two version getters and SetExeHandle, which binds a module's callbacks and answers an empty
 * text on success or a message naming the first missing callback. The handle is loaded once and
 * shared, so bindings carry from one test to the next.
 */
#include "platform/DynamicLinking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class LibraryHandshake : public testing::Test {
protected:
    static void SetUpTestSuite() { library = Platform_ns::LoadModule(VELMARRA_LIBRARY); }

    // The signature given must match the export, because the looked-up address is only cast to it.
    template <typename Function>
    static Function Find(const char* name)
    {
        return reinterpret_cast<Function>(Platform_ns::LookUpFunction(library, name));
    }

    static std::string Bind(const char* moduleFile)
    {
        const auto setExeHandle = Find<const char* (*)(void*)>("SetExeHandle");
        // The answer is copied into a std::string at once, before any later call can change the
        // text it points to.
        return setExeHandle(Platform_ns::LoadModule(moduleFile));
    }

    static inline Platform_ns::ModuleHandle library = nullptr;
};

TEST_F(LibraryHandshake, AnswersItsVersionBeforeAndAfterBinding)
{
    ASSERT_NE(library, nullptr);
    const auto major = Find<std::uint8_t (*)()>("GetMajorVersion");
    const auto minor = Find<std::uint8_t (*)()>("GetMinorVersion");
    ASSERT_NE(major, nullptr);
    ASSERT_NE(minor, nullptr);
    // The version reads 39.0 both before and after binding, so it does not need a bound program.
    EXPECT_EQ(major(), 39);
    EXPECT_EQ(minor(), 0);
    Bind(FAKE_MODULE_COMPLETE);
    EXPECT_EQ(major(), 39);
    EXPECT_EQ(minor(), 0);
}

TEST_F(LibraryHandshake, BindsAProgramThatHasEveryCallback)
{
    EXPECT_EQ(Bind(FAKE_MODULE_COMPLETE), "");
    // Binding the same complete module twice succeeds both times.
    EXPECT_EQ(Bind(FAKE_MODULE_COMPLETE), "");
}

TEST_F(LibraryHandshake, NamesTheMissingCallback)
{
    EXPECT_EQ(Bind(FAKE_MODULE_WITHOUT_ENTER_VALUE),
              "Could not find required function UserInterfaceFacade_ns::UIFacade::EnterValueInChart in Vel_Marra");
    // The empty module is reported at the first callback in binding order.
    EXPECT_EQ(Bind(FAKE_MODULE_EMPTY),
              "Could not find required function UserInterfaceFacade_ns::UIFacade::StartSavingPointColours in "
              "Vel_Marra");
    // A success after a failure answers the empty text.
    EXPECT_EQ(Bind(FAKE_MODULE_COMPLETE), "");
}

} // namespace
