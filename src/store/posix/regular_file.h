#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include <sys/types.h>

#include "store/posix/unique_fd.h"

namespace sumetora {

// A regular file, open.
struct RegularFile {
    UniqueFd fd;
    std::uint64_t size;
    std::uint64_t links;  // hard links to its bytes
};

// Why a path could not be opened as a regular file.
enum class OpenFailure {
    missing,     // no such file (and none was to be created), or a folder on the way is missing
    notRegular,  // a folder, FIFO, device or socket; a symlink where links are not followed
    denied,      // no permission, or a read-only file system
    noSpace,     // creating it found the device or the quota full
    other,
};

// The one way this program opens a file: flags are the access (O_RDONLY or
// O_RDWR) with O_CREAT or O_NOFOLLOW where wanted. The open never blocks (a
// FIFO of that name has no writer), never takes a terminal and is closed on
// exec; anything but a regular file is closed again before a byte is read.
// A created file gets createMode, less the umask.
std::variant<RegularFile, OpenFailure> openRegularFile(const std::filesystem::path& path, int flags,
                                                       mode_t createMode = 0644);

}  // namespace sumetora
