/*
 * Takes the folder lock: opens or creates the lock file without following a symlink, falling back
 * to read-only when write access is denied, turns an open failure into a FolderLock::Status, then
 * polls a non-blocking exclusive flock until it is granted or the timeout passes. The descriptor
 * is kept in the object, so the lock lasts as long as it does.
 */
#include "store/edits/folder_lock.h"

#include <cerrno>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/posix/regular_file.h"
#include "store/posix/retry_on_interrupt.h"

namespace sumetora {

namespace {

// lstat checks the owner of the entry itself, not of what a symlink points at; a failed lstat
// counts as not another user's.
bool ownedByAnotherUser(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid();
}

FolderLock::Status statusOf(OpenFailure failure)
{
    // Missing, denied and other all end as unavailable, once openLockFile has tried its read-only
    // fallback.
    switch (failure) {
    case OpenFailure::notRegular:
        return FolderLock::Status::notAFile;
    case OpenFailure::noSpace:
        return FolderLock::Status::noSpace;
    case OpenFailure::missing:
    case OpenFailure::denied:
    case OpenFailure::other:
        break;
    }
    return FolderLock::Status::unavailable;
}

// The lock file open, or why the folder cannot be locked.
std::variant<UniqueFd, FolderLock::Status> openLockFile(const std::filesystem::path& path)
{
    // 0666: every user of the folder may lock it with a descriptor that can write.
    auto opened = openRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0666);
    // Only a denial gets the second try; every other failure goes straight to statusOf.
    if (const auto* failure = std::get_if<OpenFailure>(&opened); failure && *failure == OpenFailure::denied) {
        // Made by another user: a read-only descriptor takes the lock as well.
        opened = openRegularFile(path, O_RDONLY | O_NOFOLLOW);
        if (const auto* again = std::get_if<OpenFailure>(&opened)) {
            // Missing on the read-only open means no lock file exists, so the denial was about
            // creating one in the folder.
            if (*again == OpenFailure::missing)
                return FolderLock::Status::folderNotWritable;
            // A denied read-only open is ownedByAnother only when lstat shows another owner;
            // otherwise it becomes unavailable through statusOf.
            if (*again == OpenFailure::denied && ownedByAnotherUser(path))
                return FolderLock::Status::ownedByAnother;
        }
    }
    if (const auto* failure = std::get_if<OpenFailure>(&opened))
        return statusOf(*failure);
    return std::move(std::get<RegularFile>(opened).fd);
}

}  // namespace

std::filesystem::path lockFilePath(const std::filesystem::path& folder)
{
    // An empty folder becomes ".", so the lock file is looked for in the working directory.
    return (folder.empty() ? std::filesystem::path(".") : folder) / kLockFileName;
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds timeout)
{
    auto opened = openLockFile(lockFilePath(folder));
    // On failure fd_ stays empty and status_ holds the reason.
    if (const auto* status = std::get_if<Status>(&opened)) {
        status_ = *status;
        return;
    }
    fd_ = std::move(std::get<UniqueFd>(opened));
    // Polled rather than blocking, so that the wait has an end without signals.
    constexpr std::chrono::milliseconds kPoll{10};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (retryOnInterrupt([&] { return ::flock(fd_.get(), LOCK_EX | LOCK_NB); }) == 0) {
            status_ = Status::held;
            return;
        }
        // Any flock error but EWOULDBLOCK leaves status_ at its default, unavailable.
        if (errno != EWOULDBLOCK)
            return;
        // The deadline is checked after an attempt, so even a zero timeout tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            status_ = Status::busy;
            return;
        }
        // With 10 ms polls the default 5000 ms timeout allows about 500 attempts.
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace sumetora
