#include "platform/ProcessStart.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace Platform_ns {

namespace {

constexpr int firstDescriptorClosed = 3;
constexpr auto firstPollInterval = std::chrono::milliseconds(1);
constexpr auto longestPollInterval = std::chrono::milliseconds(20);
// How long a killed process is given to end before it is left unreaped.
constexpr auto killedProcessReapLimit = std::chrono::milliseconds(500);

// Releases the spawn attributes and file actions however the start ends.
class SpawnSettings {
public:
    SpawnSettings()
    {
        attributesError = posix_spawnattr_init(&attributes);
        actionsError = posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSettings()
    {
        if (attributesError == 0) {
            posix_spawnattr_destroy(&attributes);
        }
        if (actionsError == 0) {
            posix_spawn_file_actions_destroy(&actions);
        }
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // A process group of its own, and descriptors from 3 up closed: streams opened without
    // close-on-exec must not reach the program. 0 or the error number.
    int Prepare()
    {
        if (attributesError != 0) {
            return attributesError;
        }
        if (actionsError != 0) {
            return actionsError;
        }
        if (const int error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP); error != 0) {
            return error;
        }
        if (const int error = posix_spawnattr_setpgroup(&attributes, 0); error != 0) {
            return error;
        }
        return posix_spawn_file_actions_addclosefrom_np(&actions, firstDescriptorClosed);
    }

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;

private:
    int attributesError;
    int actionsError;
};

ProcessOutcome OutcomeOfStatus(int status)
{
    if (WIFSIGNALED(status)) {
        return {ProcessOutcome::Kind::Signalled, WTERMSIG(status)};
    }
    return {ProcessOutcome::Kind::Exited, WEXITSTATUS(status)};
}

// waitpid, called again when a signal interrupts it; -1 with errno set when the wait fails.
pid_t WaitForProcess(pid_t process, int& status, int options)
{
    pid_t result;
    do {
        result = waitpid(process, &status, options);
    } while (result == -1 && errno == EINTR);
    return result;
}

enum class Waited { Ended, Failed, Running };

// Polls the process until it ends (status set), the wait fails (errno set) or the time end
// passes.
Waited WaitUntil(pid_t process, std::chrono::steady_clock::time_point end, int& status)
{
    auto interval = firstPollInterval;
    for (;;) {
        const pid_t waited = WaitForProcess(process, status, WNOHANG);
        if (waited == -1) {
            return Waited::Failed;
        }
        if (waited == process) {
            return Waited::Ended;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) {
            return Waited::Running;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(interval, end - now));
        interval = std::min(interval * 2, longestPollInterval);
    }
}

// The group and the process itself, which may have moved to another group. A process that
// does not end within the limit is left unreaped rather than waited for without end.
void KillAndReap(pid_t process)
{
    kill(-process, SIGKILL);
    kill(process, SIGKILL);
    int status = 0;
    WaitUntil(process, std::chrono::steady_clock::now() + killedProcessReapLimit, status);
}

} // namespace

ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds deadline)
{
    const std::string programPath = program.string();
    std::vector<char*> argumentVector;
    argumentVector.reserve(arguments.size() + 2);
    argumentVector.push_back(const_cast<char*>(programPath.c_str()));
    for (const auto& argument : arguments) {
        argumentVector.push_back(const_cast<char*>(argument.c_str()));
    }
    argumentVector.push_back(nullptr);

    SpawnSettings settings;
    if (const int error = settings.Prepare(); error != 0) {
        return {ProcessOutcome::Kind::NotStarted, error};
    }
    pid_t process = 0;
    if (const int error = posix_spawn(&process, programPath.c_str(), &settings.actions, &settings.attributes,
                                      argumentVector.data(), environ);
        error != 0) {
        return {ProcessOutcome::Kind::NotStarted, error};
    }

    int status = 0;
    switch (WaitUntil(process, std::chrono::steady_clock::now() + deadline, status)) {
    case Waited::Ended:
        return OutcomeOfStatus(status);
    case Waited::Failed:
        // The child was reaped elsewhere (SIGCHLD ignored, or another wait): its pid and the group
        // it led may already be another process's, so nothing is signalled.
        return {ProcessOutcome::Kind::WaitFailed, errno};
    case Waited::Running:
        break;
    }
    KillAndReap(process);
    return {ProcessOutcome::Kind::TimedOut, 0};
}

} // namespace Platform_ns
