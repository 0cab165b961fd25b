/*
 * Replaces kill: each call, from any thread, bumps an atomic count, then goes straight to the kill
 * system call.
 */
#include "support/CountedSignals.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<std::size_t> sent{0};

} // namespace

namespace TestSupport_ns {

std::size_t SignalsSent()
{
    return sent;
}

} // namespace TestSupport_ns

extern "C" int kill(pid_t process, int signal)
{
    ++sent;
    return static_cast<int>(::syscall(SYS_kill, process, signal));
}
