#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "unique_fd.h"

namespace sumetora {

// The lock file that every window on one data folder shares. A lock on a
// kana file itself would not do: a rewrite renames a new file over it.
inline constexpr std::string_view kLockFileName = ".sumetora.lock";

// Long enough for another window's rewrite of the largest file on a busy
// machine, short enough that nobody waits for ever.
inline constexpr std::chrono::milliseconds kLockTimeout{5000};

// An exclusive advisory lock (flock) on the data folder's lock file, held
// while the object lives. Other processes and other open descriptions of the
// lock file in this process wait for it; nothing else is held back.
class FolderLock {
public:
    enum class Status { held, busy, unavailable };

    // Waits up to timeout for the lock. busy: someone else kept it that long;
    // unavailable: the lock file could not be created or opened.
    explicit FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds timeout = kLockTimeout);

    Status status() const { return status_; }

private:
    UniqueFd fd_;
    Status status_ = Status::unavailable;
};

}  // namespace sumetora
