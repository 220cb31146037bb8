#include "folder_lock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>

#include "retry_on_interrupt.h"

namespace sumetora {

namespace {

UniqueFd openLockFile(const std::filesystem::path& folder)
{
    const auto path = (folder.empty() ? std::filesystem::path(".") : folder) / kLockFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)  // made by another user: a read-only descriptor takes the lock as well
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return UniqueFd(fd);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds timeout)
    : fd_(openLockFile(folder))
{
    if (!fd_)
        return;
    // Polled rather than blocking, so that the wait has an end without signals.
    constexpr std::chrono::milliseconds kPoll{10};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (retryOnInterrupt([&] { return ::flock(fd_.get(), LOCK_EX | LOCK_NB); }) == 0) {
            status_ = Status::held;
            return;
        }
        if (errno != EWOULDBLOCK)
            return;
        if (std::chrono::steady_clock::now() >= deadline) {
            status_ = Status::busy;
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace sumetora
