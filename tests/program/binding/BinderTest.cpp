/*
 * Tests how ImportsHandlerImplementationForUI loads and binds the shared library, using fake
 * libraries that report each call they receive through RecordFakeLibraryCall. Binding first asks
 * for the major and then the minor version, then passes the executable handle with SetExeHandle.
 * After that it looks up each service in the order of the library's service list and stops at the
 * first one missing. Every failure throws a runtime_error and leaves the library unloaded and not
 * bound. The last tests check the service table itself against the real library.
 */
#include "program/binding/ImportsHandlerImplementationForUI.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ImportsAndExports_ns;

// Filled by the fake libraries through RecordFakeLibraryCall. BindingFailure empties it before
// each attempt.
std::vector<std::string> fakeLibraryCalls;

// Each non-null getter, in getter order.
std::vector<bool> BoundServices(const ImportsHandlerForUI& handler)
{
    // The X-macro expands to one comparison per service, so the vector's order and length follow
    // the service list.
    return {
#define VELMARRA_SERVICE_BOUND(stem, qualified, decorated) handler.stem##Function() != nullptr,
        VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_BOUND)
#undef VELMARRA_SERVICE_BOUND
    };
}

bool StillLoaded(const char* path)
{
    // RTLD_NOLOAD returns a handle only if the library is already loaded, and it raises the
    // library's reference count, hence the dlclose.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

std::string BindingFailure(ImportsHandlerImplementationForUI& binder, const char* path)
{
    fakeLibraryCalls.clear();
    try {
        binder.LoadAndBindLibrary(path);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace

// Exported with C linkage and default visibility so that the fake libraries, once loaded into this
// process, can find it by its plain name.
extern "C" __attribute__((visibility("default"))) void RecordFakeLibraryCall(const char* name)
{
    fakeLibraryCalls.emplace_back(name);
}

namespace {

TEST(Binder, RefusesOtherVersionsAfterAskingForBoth)
{
    for (const char* path : {FAKE_LIBRARY_38_0, FAKE_LIBRARY_39_1}) {
        ImportsHandlerImplementationForUI binder;
        EXPECT_EQ(BindingFailure(binder, path), "Wrong version of libVelMarra.so") << path;
        // Both version functions are called before the refusal, and afterwards the library is no
        // longer loaded.
        EXPECT_EQ(fakeLibraryCalls, (std::vector<std::string>{"GetMajorVersion", "GetMinorVersion"})) << path;
        EXPECT_FALSE(binder.IsLoaded());
        EXPECT_FALSE(StillLoaded(path)) << path;
    }
}

TEST(Binder, NamesTheMissingHandshakeFunction)
{
    ImportsHandlerImplementationForUI binder;
    EXPECT_EQ(BindingFailure(binder, FAKE_LIBRARY_WITHOUT_MINOR_VERSION),
              "Could not find required function GetMinorVersion in libVelMarra.so");
    // The lookup of GetMinorVersion fails before either version function is called, so nothing is
    // recorded.
    EXPECT_TRUE(fakeLibraryCalls.empty());
    EXPECT_FALSE(StillLoaded(FAKE_LIBRARY_WITHOUT_MINOR_VERSION));
}

TEST(Binder, ReportsALibraryThatCannotBeLoaded)
{
    ImportsHandlerImplementationForUI binder;
    EXPECT_EQ(BindingFailure(binder, "/nonexistent/libVelMarra.so"), "Cannot load libVelMarra.so");
    EXPECT_FALSE(binder.IsLoaded());
}

TEST(Binder, ShowsTheTextOfARefusedHandleAndBindsNoService)
{
    ImportsHandlerImplementationForUI binder;
    // After SetExeHandle the binding fails with the message for a function expected in the
    // executable. No service of the library is bound.
    EXPECT_EQ(BindingFailure(binder, FAKE_LIBRARY_REFUSING_HANDLE),
              "Could not find required function UserInterfaceFacade_ns::UIFacade::StepProgressBar in Vel_Marra");
    EXPECT_EQ(fakeLibraryCalls, (std::vector<std::string>{"GetMajorVersion", "GetMinorVersion", "SetExeHandle"}));
    EXPECT_EQ(BoundServices(binder), std::vector<bool>(numberOfLibraryServices, false));
    EXPECT_FALSE(StillLoaded(FAKE_LIBRARY_REFUSING_HANDLE));
}

TEST(Binder, StopsAtTheFirstMissingServiceAndLooksUpNothingAfterIt)
{
    ImportsHandlerImplementationForUI binder;
    EXPECT_EQ(BindingFailure(binder, FAKE_LIBRARY_THREE_SERVICES),
              "Could not find required function OutputFileCreation_ns::TZXFileCreationProxy::CloseFile in "
              "libVelMarra.so");
    std::vector<bool> expected(numberOfLibraryServices, false);
    // This fake provides only the first three services, so the fourth lookup fails and no later
    // one is attempted.
    expected[0] = expected[1] = expected[2] = true;
    EXPECT_EQ(BoundServices(binder), expected);
    EXPECT_FALSE(StillLoaded(FAKE_LIBRARY_THREE_SERVICES));
}

TEST(Binder, EveryDecoratedNameResolvesInTheLibraryAndNamesItsRow)
{
    // The count is pinned, so adding a service to the table or removing one shows up here.
    ASSERT_EQ(numberOfLibraryServices, 41u);
    void* library = dlopen(VELMARRA_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr);
    std::set<std::string> names;
    for (const auto& service : libraryServiceNames) {
        // Each decorated name must be unique in the table, must resolve in the real library, and
        // must demangle to its qualified name.
        EXPECT_TRUE(names.insert(service.decorated).second) << service.decorated;
        EXPECT_NE(dlsym(library, service.decorated), nullptr) << service.qualified;
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(service.decorated, nullptr, nullptr, &status), &std::free);
        ASSERT_EQ(status, 0) << service.decorated;
        // rfind at position 0 checks for a prefix. The demangled text must begin with the
        // qualified name followed by an opening bracket.
        EXPECT_EQ(std::string(demangled.get()).rfind(std::string(service.qualified) + "(", 0), 0u)
            << demangled.get();
    }
    dlclose(library);
}

TEST(Binder, BindsEveryServiceOfTheLibrary)
{
    ImportsHandlerImplementationForUI binder;
    binder.LoadAndBindLibrary(VELMARRA_LIBRARY);
    EXPECT_EQ(BoundServices(binder), std::vector<bool>(numberOfLibraryServices, true));
    binder.ReleaseLibrary();
    EXPECT_FALSE(binder.IsLoaded());
}

} // namespace
