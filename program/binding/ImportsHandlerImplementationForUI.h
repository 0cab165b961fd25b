// Loads libVelMarra.so, checks its version, hands it the program's module and binds its
// service functions by their exported names.
#pragma once

#include "platform/DynamicLinking.h"
#include "program/binding/ImportsHandlerForUI.h"

#include <array>
#include <filesystem>

namespace ImportsAndExports_ns {

// The library's file name, as binding messages name it.
inline constexpr const char* libraryFileName = "libVelMarra.so";

class ImportsHandlerImplementationForUI final : public ImportsHandlerForUI {
public:
    ImportsHandlerImplementationForUI();
    ~ImportsHandlerImplementationForUI();

    // Binds the library at that path; on failure the library is released and a
    // std::runtime_error carries the message (without its closing full stop).
    void LoadAndBindLibrary(const std::filesystem::path& library);
    void ReleaseLibrary();

    // The library beside the running program.
    static std::filesystem::path LibraryBesideProgram();

#define VELMARRA_SERVICE_GETTER(stem, qualified, decorated)                                                          \
    stem##FunctionType stem##Function() const override                                                               \
    {                                                                                                                \
        return reinterpret_cast<stem##FunctionType>(boundFunctions[static_cast<std::size_t>(LibraryService::stem)]); \
    }
    VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_GETTER)
#undef VELMARRA_SERVICE_GETTER

    bool IsLoaded() const { return libraryHandle != nullptr; }

private:
    void CheckLibraryVersion();
    void* LookUp(const char* exportedName) const;

    Platform_ns::ModuleHandle libraryHandle;
    std::array<void*, numberOfLibraryServices> boundFunctions;
};

} // namespace ImportsAndExports_ns
