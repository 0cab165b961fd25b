/*
 * Holds an exclusive flock on a per-user lock file. TryAcquire opens the file, checks it and locks
 * it without waiting, and keeps the descriptor only when both steps succeed, so the descriptor
 * field alone marks whether the lock is held. Release and the destructor unlock the file and close
 * it.
 */
#include "platform/NamedMutex.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform_ns {

namespace {

int OpenLockFile(const std::filesystem::path& path)
{
    int descriptor;
    do {
        // O_NOFOLLOW refuses a symbolic link at the path, and O_CLOEXEC keeps the descriptor, and
        // with it the lock, from programs this process runs. An open interrupted by a signal is
        // tried again.
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return -1;
    }
    // A file planted by someone else, or anything but a plain file, is not our lock.
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

NamedMutex::~NamedMutex()
{
    Release();
}

std::filesystem::path NamedMutex::LockFilePath(const std::string& name)
{
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    // Only an absolute runtime folder is used; an empty or relative value falls back to the
    // temporary folder.
    if (runtimeFolder != nullptr && runtimeFolder[0] == '/') {
        return std::filesystem::path(runtimeFolder) / (name + ".lock");
    }
    // The temporary folder is shared between users, so the file name carries the user.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    return folder / (name + "-" + std::to_string(geteuid()) + ".lock");
}

bool NamedMutex::TryAcquire(const std::string& name)
{
    if (IsHeld()) {
        return true;
    }
    const int opened = OpenLockFile(LockFilePath(name));
    if (opened < 0) {
        return false;
    }
    int result;
    do {
        result = flock(opened, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(opened);
        return false;
    }
    descriptor = opened;
    return true;
}

void NamedMutex::Release()
{
    if (descriptor >= 0) {
        flock(descriptor, LOCK_UN);
        close(descriptor);
        descriptor = -1;
    }
}

} // namespace Platform_ns
