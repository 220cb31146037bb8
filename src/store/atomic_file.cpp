/*
 * Replaces a file by filling a temporary beside it, flushing it and renaming it over the path,
 * then flushes the folder so that the rename itself lasts.
 */
#include "atomic_file.h"

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temporary_files.h"

namespace sumetora {

namespace {

void syncFolder(const std::filesystem::path& folder)
{
    // An empty parent means the current folder; a failure to sync is ignored.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

WriteStatus replaceFileAtomically(const std::filesystem::path& path, const ContentWriter& writeContent)
{
    const auto folder = path.parent_path();
    std::string temporary = temporaryPattern(path);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failedCreation(errno);
    struct stat old {};
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (existed)  // where this process may not set them, the file becomes its own
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    // 07777 keeps the permission bits with setuid, setgid and sticky; a new file gets 0644.
    const mode_t mode = existed ? old.st_mode & 07777 : 0644;
    std::optional<int> error;  // errno of the first step that failed
    const auto check = [&](bool succeeded) {
        if (!succeeded && !error)
            error = errno;
    };
    // The && chain stops at the first failing step, so error holds that step's errno; the
    // descriptor is closed even then.
    check(::fchmod(fd, mode) == 0 && writeContent(fd) && ::fsync(fd) == 0);
    check(::close(fd) == 0);
    if (!error)
        check(::rename(temporary.c_str(), path.c_str()) == 0);
    if (error) {
        ::unlink(temporary.c_str());
        return failedWrite(*error);
    }
    syncFolder(folder);
    return WriteStatus::written;
}

}  // namespace sumetora
