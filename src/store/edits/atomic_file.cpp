#include "store/edits/atomic_file.h"

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "store/edits/temporary_files.h"

namespace sumetora {

namespace {

void syncFolder(const std::filesystem::path& folder, const ReplaceCalls& calls)
{
    const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        calls.sync(fd.get());
}

}  // namespace

WriteStatus replaceFileAtomically(const std::filesystem::path& path, const UniqueFd& old,
                                  const ContentWriter& writeContent, const ReplaceCalls& calls)
{
    std::string temporary = temporaryPattern(path);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failedCreation(errno);
    struct stat oldInfo {};
    const bool existed = old && ::fstat(old.get(), &oldInfo) == 0;
    if (existed)  // where this process may not set them, the file becomes its own
        (void)!::fchown(fd, oldInfo.st_uid, oldInfo.st_gid);
    const mode_t mode = existed ? oldInfo.st_mode & 07777 : 0644;
    std::optional<int> error;  // errno of the first step that failed
    const auto check = [&](bool succeeded) {
        if (!succeeded && !error)
            error = errno;
    };
    check(::fchmod(fd, mode) == 0 && writeContent(fd) && calls.sync(fd) == 0);
    check(::close(fd) == 0);
    if (!error)
        check(calls.rename(temporary.c_str(), path.c_str()) == 0);
    if (error) {
        ::unlink(temporary.c_str());
        return failedWrite(*error);
    }
    syncFolder(path.parent_path(), calls);
    return WriteStatus::written;
}

}  // namespace sumetora
