#include "store/edits/atomic_file.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

#include "store/edits/temporary_files.h"

namespace sumetora {

int renameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

bool syncFolder(const std::filesystem::path& folder, const ReplaceCalls& calls)
{
    const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && calls.sync(fd.get()) == 0;
}

std::variant<std::string, WriteStatus> writeTemporary(const std::filesystem::path& path, const UniqueFd& old,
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
    if (error) {
        ::unlink(temporary.c_str());
        return failedWrite(*error);
    }
    return temporary;
}

WriteStatus replaceFileAtomically(const std::filesystem::path& path, const UniqueFd& old,
                                  const ContentWriter& writeContent, const ReplaceCalls& calls)
{
    const auto written = writeTemporary(path, old, writeContent, calls);
    if (const auto* failure = std::get_if<WriteStatus>(&written))
        return *failure;
    const std::string& temporary = std::get<std::string>(written);
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failedWrite(error);
    }
    (void)syncFolder(path.parent_path(), calls);  // the file is whole already; this only hastens the rename
    return WriteStatus::written;
}

}  // namespace sumetora
