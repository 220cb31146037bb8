/*
 * Runs test bodies in forked child processes and collects their exit codes. inChildWithoutOverride
 * first clears the child's effective capabilities for bypassing file permissions, so that a
 * refused write can be seen even when the tests run as root.
 */
#include "other_process.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sumetora::fixture {

namespace {

bool dropFileOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // capget fills in the current sets. These capabilities all sit in the first 32 bits, so only
    // data[0].effective needs changing.
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[0].effective &= ~(1u << capability);
    return ::syscall(SYS_capset, &header, data) == 0;
}

int resultOf(pid_t child)
{
    int status = 0;
    // A failed fork gives a negative pid. That, a failed wait, or a child killed by a signal all
    // give -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

std::vector<int> inChildProcesses(int count, const std::function<int(int)>& body)
{
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        // _exit ends the child without running atexit handlers copied from the parent. The exit
        // status keeps only the low 8 bits of body's result.
        if (child == 0)
            ::_exit(body(i));
        children.push_back(child);
    }
    std::vector<int> results;
    for (const pid_t child : children)
        results.push_back(resultOf(child));
    return results;
}

int inChildProcess(const std::function<int()>& body)
{
    return inChildProcesses(1, [&](int) { return body(); }).front();
}

int inChildWithoutOverride(const std::function<int()>& body)
{
    // 255 reports that the capabilities could not be dropped, in which case the body never runs.
    return inChildProcess([&] { return dropFileOverride() ? body() : 255; });
}

}  // namespace sumetora::fixture
