// A lock shared by every process of the same user that asks for it under the same name.
#pragma once

#include <filesystem>
#include <string>

namespace Platform_ns {

// flock on a per-user lock file named after the lock, in $XDG_RUNTIME_DIR or else the temporary
// folder. The file is never removed; the lock goes with the descriptor, so it also ends with the
// process that holds it.
class NamedMutex {
public:
    NamedMutex() = default;
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Takes the lock without waiting. False when another holder has it or the lock file cannot be
    // opened safely; the object then holds nothing. Taking a lock this object already holds is true.
    bool TryAcquire(const std::string& name);
    // Gives the lock back; nothing happens when none is held.
    void Release();
    bool IsHeld() const { return descriptor >= 0; }

    // The lock file that a lock of this name uses.
    static std::filesystem::path LockFilePath(const std::string& name);

private:
    int descriptor = -1;
};

} // namespace Platform_ns
