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
        WaitFailed, // value: the error number of the wait; the program and its group were killed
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
// a program killed then, or after a failed wait, is reaped unless it outlives a short limit.
ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds deadline);

} // namespace Platform_ns
