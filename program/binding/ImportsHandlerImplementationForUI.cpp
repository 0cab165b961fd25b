/*
 * Loads a shared library from a given path and checks that its major and minor versions match the
 * required ones. It then passes the program's own module to the library's SetExeHandle export and
 * looks up every service function by its decorated name into boundFunctions, indexed by service.
 * Any failure releases the library and rethrows, so libraryHandle is null again and IsLoaded
 * reports false. The header's getters read boundFunctions by LibraryService index and hold
 * looked-up addresses only after LoadAndBindLibrary succeeds.
 */
#include "program/binding/ImportsHandlerImplementationForUI.h"

#include "platform/ProgramDirectory.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ImportsAndExports_ns {

ImportsHandlerForUI* importsHandler = nullptr;

namespace {

constexpr std::uint8_t requiredMajorVersion = 39;
constexpr std::uint8_t requiredMinorVersion = 0;

[[noreturn]] void ReportMissingFunction(const char* name)
{
    throw std::runtime_error(std::string("Could not find required function ") + name + " in " + libraryFileName);
}

// The name only labels the message: services are looked up by decorated name but reported by their
// qualified name.
void CheckFunctionFound(const void* address, const char* name)
{
    if (address == nullptr) {
        ReportMissingFunction(name);
    }
}

using VersionFunction = std::uint8_t (*)();
using SetExeHandleFunction = const char* (*)(void*);

} // namespace

// boundFunctions{} sets every entry to null, so each getter returns null before binding.
ImportsHandlerImplementationForUI::ImportsHandlerImplementationForUI() : libraryHandle(nullptr), boundFunctions{} {}

ImportsHandlerImplementationForUI::~ImportsHandlerImplementationForUI()
{
    ReleaseLibrary();
}

std::filesystem::path ImportsHandlerImplementationForUI::LibraryBesideProgram()
{
    return Platform_ns::GetProgramDirectory() / libraryFileName;
}

void* ImportsHandlerImplementationForUI::LookUp(const char* exportedName) const
{
    return Platform_ns::LookUpFunction(libraryHandle, exportedName);
}

void ImportsHandlerImplementationForUI::LoadAndBindLibrary(const std::filesystem::path& library)
{
    try {
        libraryHandle = Platform_ns::LoadModule(library.string());
        if (libraryHandle == nullptr) {
            throw std::runtime_error(std::string("Cannot load ") + libraryFileName);
        }
        // The version is checked before SetExeHandle is called, so a library of another version is
        // never handed the program's module.
        CheckLibraryVersion();

        const auto setExeHandle = reinterpret_cast<SetExeHandleFunction>(LookUp("SetExeHandle"));
        CheckFunctionFound(reinterpret_cast<const void*>(setExeHandle), "SetExeHandle");
        // An empty returned text means success; any other text becomes the thrown message
        // unchanged.
        const std::string result = setExeHandle(Platform_ns::OwnModule());
        if (!result.empty()) {
            throw std::runtime_error(result);
        }

        // Services are bound in index order, and the first one not found aborts the whole binding.
        for (std::size_t service = 0; service < numberOfLibraryServices; ++service) {
            boundFunctions[service] = LookUp(libraryServiceNames[service].decorated);
            CheckFunctionFound(boundFunctions[service], libraryServiceNames[service].qualified);
        }
    } catch (const std::exception&) {
        // The handle is released before the original exception is rethrown.
        ReleaseLibrary();
        throw;
    }
}

void ImportsHandlerImplementationForUI::CheckLibraryVersion()
{
    const auto getMajorVersion = reinterpret_cast<VersionFunction>(LookUp("GetMajorVersion"));
    const auto getMinorVersion = reinterpret_cast<VersionFunction>(LookUp("GetMinorVersion"));
    CheckFunctionFound(reinterpret_cast<const void*>(getMajorVersion), "GetMajorVersion");
    CheckFunctionFound(reinterpret_cast<const void*>(getMinorVersion), "GetMinorVersion");
    // Both are asked before either answer is judged.
    const std::uint8_t major = getMajorVersion();
    const std::uint8_t minor = getMinorVersion();
    // A mismatch in either number gives the same message.
    if (minor != requiredMinorVersion || major != requiredMajorVersion) {
        throw std::runtime_error(std::string("Wrong version of ") + libraryFileName);
    }
}

void ImportsHandlerImplementationForUI::ReleaseLibrary()
{
    if (libraryHandle != nullptr) {
        Platform_ns::FreeModule(libraryHandle);
        // Reset so that a later call, such as the destructor's, frees nothing twice.
        libraryHandle = nullptr;
    }
}

} // namespace ImportsAndExports_ns
