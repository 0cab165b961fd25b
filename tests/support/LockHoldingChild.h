// A forked child process that takes a named lock and holds it until it is told to end.
#pragma once

#include "platform/NamedMutex.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace TestSupport_ns {

class LockHoldingChild {
public:
    explicit LockHoldingChild(const std::string& lockName)
    {
        int report[2];
        int finish[2];
        if (pipe(report) != 0 || pipe(finish) != 0) {
            throw std::runtime_error("pipe failed");
        }
        child = fork();
        if (child < 0) {
            throw std::runtime_error("fork failed");
        }
        if (child == 0) {
            close(report[0]);
            close(finish[1]);
            Platform_ns::NamedMutex mutex;
            const char taken = mutex.TryAcquire(lockName) ? 1 : 0;
            (void)!write(report[1], &taken, 1);
            char ignored;
            (void)!read(finish[0], &ignored, 1);
            // Ends without releasing: the lock must go with the process.
            _exit(0);
        }
        close(report[1]);
        close(finish[0]);
        finishWriter = finish[1];
        char taken = 0;
        held = read(report[0], &taken, 1) == 1 && taken == 1;
        close(report[0]);
    }
    ~LockHoldingChild() { End(); }
    LockHoldingChild(const LockHoldingChild&) = delete;
    LockHoldingChild& operator=(const LockHoldingChild&) = delete;

    // Whether the child took the lock.
    bool Held() const { return held; }

    // Tells the child to end and waits for it.
    void End()
    {
        if (child > 0) {
            close(finishWriter);
            int status = 0;
            waitpid(child, &status, 0);
            child = -1;
        }
    }

private:
    pid_t child = -1;
    int finishWriter = -1;
    bool held = false;
};

} // namespace TestSupport_ns
