// Starting a program and waiting for it with a deadline.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform_ns {

struct ProcessOutcome {
    enum class Kind {
        NotStarted, // value: the error number of the start
        WaitFailed, // value: the error number of the wait; nothing was signalled
        Exited,     // value: the exit status
        Signalled,  // value: the number of the signal that ended it
        TimedOut,   // value: 0; the program and its group were killed
    };
    Kind kind;
    int value;
};

// Runs the program at an absolute path, never through a shell, with arguments as its argument
// vector after the program's path. It inherits the environment and the current folder, runs in
// a process group of its own and gets only descriptors 0 to 2. Waits at most until the deadline;
// a program killed then is reaped unless it outlives a short limit. A wait that fails means that
// the program was reaped elsewhere, so that its pid and its group may already be another
// process's: then no signal is sent.
ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds deadline);

} // namespace Platform_ns
