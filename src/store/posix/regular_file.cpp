/*
 * Opens a path without blocking or taking a controlling terminal and accepts it only when it is a
 * regular file, giving the descriptor with its size and link count. A failed open is sorted by
 * errno into a few OpenFailure kinds.
 */
#include "store/posix/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace sumetora {

namespace {

OpenFailure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OpenFailure::missing;
    case ELOOP:  // O_NOFOLLOW met a symlink
    case EISDIR:
    case ENXIO:
        return OpenFailure::notRegular;
    case EACCES:
    case EPERM:
    case EROFS:
        return OpenFailure::denied;
    case ENOSPC:
    case EDQUOT:
        return OpenFailure::noSpace;
    default:
        return OpenFailure::other;
    }
}

}  // namespace

std::variant<RegularFile, OpenFailure> openRegularFile(const std::filesystem::path& path, int flags, mode_t createMode)
{
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, createMode));
    // errno is read right after open, before any other call can change it.
    if (!fd)
        return failureOf(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return OpenFailure::other;
    if (!S_ISREG(info.st_mode))
        return OpenFailure::notRegular;
    return RegularFile{std::move(fd), static_cast<std::uint64_t>(info.st_size), std::uint64_t{info.st_nlink}};
}

}  // namespace sumetora
