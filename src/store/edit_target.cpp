/*
 * Finds where an edit writes and opens that file: editedPath follows a symlink to its canonical
 * target, and openEditTarget keeps the opened file only when fstat shows a regular file, recording
 * its size and hard link count.
 */
#include "edit_target.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace sumetora {

std::optional<std::filesystem::path> editedPath(const std::filesystem::path& path)
{
    std::error_code error;
    // A path that is no link, or whose status cannot be read, is returned unchanged.
    if (!std::filesystem::is_symlink(path, error))
        return path;
    auto target = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return target;
}

std::optional<EditTarget> openEditTarget(const std::filesystem::path& editedPath)
{
    UniqueFd fd(::open(editedPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return EditTarget{editedPath, std::move(fd), static_cast<std::uint64_t>(info.st_size),
                      std::uint64_t{info.st_nlink}};
}

}  // namespace sumetora
