// Runs an action in a forked child, so that a process state it sets (limits, signals, the
// environment) binds nothing else, and returns the text the action answers there.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>

namespace TestSupport_ns {

// The child must send the whole answer and end normally.
inline std::string AnswerInChild(const std::function<std::string()>& action)
{
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string answer = action();
        const char* next = answer.data();
        std::size_t left = answer.size();
        while (left > 0) {
            const ssize_t written = write(ends[1], next, left);
            if (written <= 0) {
                break;
            }
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        _exit(left == 0 ? 0 : 1);
    }
    close(ends[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return {};
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answer;
}

} // namespace TestSupport_ns
