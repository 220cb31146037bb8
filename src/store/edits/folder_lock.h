#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "store/posix/unique_fd.h"

namespace sumetora {

// The lock file that every window on one data folder shares. A lock on a
// kana file itself would not do: a rewrite renames a new file over it.
inline constexpr std::string_view kLockFileName = ".sumetora.lock";

// Long enough for another window's rewrite of the largest file on a busy
// machine, short enough that nobody waits for ever.
inline constexpr std::chrono::milliseconds kLockTimeout{5000};

// The lock file of a folder ("" for the working directory).
std::filesystem::path lockFilePath(const std::filesystem::path& folder);

// An exclusive advisory lock (flock) on the data folder's lock file, held
// while the object lives. Other processes and other open descriptions of the
// lock file in this process wait for it; nothing else is held back. A lock
// file that is a symlink is never followed.
class FolderLock {
public:
    enum class Status {
        held,
        busy,               // someone else kept it for the whole timeout
        notAFile,           // the lock file is a symlink, a folder, a FIFO, ...: anything but a regular file
        ownedByAnother,     // the lock file is another user's, and this one may not open it
        folderNotWritable,  // there is no lock file, and this user may not create one
        noSpace,            // there is no lock file, and the device has no room for one
        unavailable,        // it could not be opened for another reason
    };

    // Waits up to timeout for the lock.
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds timeout = kLockTimeout);

    Status status() const { return status_; }

private:
    UniqueFd fd_;
    Status status_ = Status::unavailable;
};

}  // namespace sumetora
