#include "platform/ProcessStart.h"
#include "support/AnswerInChild.h"
#include "support/CountedSignals.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Platform_ns::ProcessOutcome;
using Platform_ns::RunProcess;
using TestSupport_ns::AnswerInChild;
using TestSupport_ns::TemporaryDirectory;

const std::filesystem::path shell = "/bin/sh";

class ProcessStart : public testing::Test {
protected:
    static ProcessOutcome RunScript(const std::string& script)
    {
        return RunProcess(shell, {"-c", script}, 10s);
    }

    std::vector<std::string> Lines(const std::string& name) const
    {
        std::ifstream file(directory.Path(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    TemporaryDirectory directory;
};

void ExpectOutcome(const ProcessOutcome& outcome, ProcessOutcome::Kind kind, int value)
{
    EXPECT_EQ(static_cast<int>(outcome.kind), static_cast<int>(kind));
    EXPECT_EQ(outcome.value, value);
}

TEST_F(ProcessStart, TheOutcomeIsTheExitStatusOrTheEndingSignal)
{
    ExpectOutcome(RunScript("exit 0"), ProcessOutcome::Kind::Exited, 0);
    ExpectOutcome(RunScript("exit 7"), ProcessOutcome::Kind::Exited, 7);
    ExpectOutcome(RunScript("kill -TERM $$"), ProcessOutcome::Kind::Signalled, SIGTERM);
    ExpectOutcome(RunProcess(directory.Path("missing"), {}, 1s), ProcessOutcome::Kind::NotStarted, ENOENT);
    ExpectOutcome(RunProcess(directory.Path(""), {}, 1s), ProcessOutcome::Kind::NotStarted, EACCES);
}

TEST_F(ProcessStart, EachArgumentArrivesUnchanged)
{
    const std::vector<std::string> arguments{"a b", "-x", "'single'", "\"double\"", "$HOME", "*", ""};
    // The script writes its argument count and arguments into the file named by $0.
    const auto file = directory.Path("arguments").string();
    std::vector<std::string> all{"-c", "printf '%s\\n' \"$#\" \"$@\" > \"$0\"", file};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ExpectOutcome(RunProcess(shell, all, 10s), ProcessOutcome::Kind::Exited, 0);
    std::vector<std::string> expected{std::to_string(arguments.size())};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(Lines("arguments"), expected);
}

TEST_F(ProcessStart, TheProgramRunsInAProcessGroupOfItsOwnWithOnlyTheStandardDescriptors)
{
    const int inherited = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 3);
    const auto file = directory.Path("facts").string();
    const std::string script = "read -r pid comm state ppid group rest < /proc/$$/stat; echo \"$pid $group\" > \"$0\";"
                               " ls /proc/$$/fd >> \"$0\"";
    ExpectOutcome(RunProcess(shell, {"-c", script, file}, 10s), ProcessOutcome::Kind::Exited, 0);
    ::close(inherited);
    const auto lines = Lines("facts");
    ASSERT_FALSE(lines.empty());
    std::istringstream ids(lines[0]);
    long process = 0;
    long group = 0;
    ids >> process >> group;
    EXPECT_EQ(process, group);
    EXPECT_NE(group, static_cast<long>(getpgrp()));
    // The shell's own descriptors: 0 to 2, and the one it opened for the listing.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        EXPECT_NE(lines[index], std::to_string(inherited));
    }
}

bool IsGone(const std::string& process)
{
    std::ifstream stat("/proc/" + process + "/stat");
    std::string pid, name, state;
    if (!(stat >> pid >> name >> state)) {
        return true;
    }
    return state == "Z" || state == "X";
}

// The process is gone within two seconds: a killed process that another parent reaps takes a
// moment to disappear.
bool IsGoneSoon(const std::string& process)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (IsGone(process)) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// At the deadline the program and every process of its group are killed and the program reaped.
TEST_F(ProcessStart, AtTheDeadlineTheWholeGroupIsKilled)
{
    const auto file = directory.Path("child").string();
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = RunProcess(shell, {"-c", "sleep 30 & echo $! > \"$0\"; wait", file}, 300ms);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ExpectOutcome(outcome, ProcessOutcome::Kind::TimedOut, 0);
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 5s);
    const auto lines = Lines("child");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(IsGoneSoon(lines[0]));
    // The program itself was reaped: there is no child left to wait for.
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A wait that fails means the program was reaped elsewhere: its pid and its group may already be
// another process's, so it is reported and nothing is signalled.
TEST_F(ProcessStart, AFailedWaitIsReportedAndSignalsNothing)
{
    const std::string answer = AnswerInChild([] {
        signal(SIGCHLD, SIG_IGN);
        const std::size_t sentBefore = TestSupport_ns::SignalsSent();
        const auto outcome = RunProcess("/bin/true", {}, 10s);
        return std::to_string(static_cast<int>(outcome.kind)) + " " + std::to_string(outcome.value) + " "
               + std::to_string(TestSupport_ns::SignalsSent() - sentBefore);
    });
    EXPECT_EQ(answer, std::to_string(static_cast<int>(ProcessOutcome::Kind::WaitFailed)) + " " + std::to_string(ECHILD)
                          + " 0");
}

// At the deadline the program has not been reaped, so its pid and its group are still its own.
TEST_F(ProcessStart, OnlyATimedOutProgramIsSignalled)
{
    const std::size_t sentBefore = TestSupport_ns::SignalsSent();
    ExpectOutcome(RunScript("exit 0"), ProcessOutcome::Kind::Exited, 0);
    EXPECT_EQ(TestSupport_ns::SignalsSent(), sentBefore);
    ExpectOutcome(RunProcess(shell, {"-c", "sleep 30"}, 100ms), ProcessOutcome::Kind::TimedOut, 0);
    EXPECT_GT(TestSupport_ns::SignalsSent(), sentBefore);
}

} // namespace
