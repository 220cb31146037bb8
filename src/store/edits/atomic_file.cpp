/*
 * Replaces a file by writing its new content into a temporary beside it and renaming that over it,
 * so the name holds the old file or the new one whole. fillTemporary creates and fills the
 * temporary, flushTemporary fsyncs and closes it, writeTemporary chains the two, and
 * replaceFileAtomically adds the rename and a folder flush. Every failing step removes the
 * temporary before reporting. The flushes, rename and unlinks made through ReplaceCalls come in
 * the order sync, rename, folder sync.
 */
#include "store/edits/atomic_file.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

#include "store/edits/temporary_files.h"

namespace sumetora {

int renameNoReplace(const char* from, const char* to)
{
    // With AT_FDCWD on both sides, relative paths are taken from the working folder; renameat2
    // with RENAME_NOREPLACE is a Linux call.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

bool syncFolder(const std::filesystem::path& folder, const ReplaceCalls& calls)
{
    // An empty folder means the path had no parent part, so the working folder is flushed.
    const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && calls.sync(fd.get()) == 0;
}

std::variant<FilledTemporary, WriteStatus> fillTemporary(const std::filesystem::path& path, const UniqueFd& old,
                                                         const ContentWriter& writeContent)
{
    FilledTemporary temporary{temporaryPattern(path), {}};
    temporary.fd = UniqueFd(::mkstemp(temporary.name.data()));
    if (!temporary.fd)
        return failedCreation(errno);
    struct stat oldInfo {};
    const bool existed = old && ::fstat(old.get(), &oldInfo) == 0;
    if (existed)  // where this process may not set them, the file becomes its own
        (void)!::fchown(temporary.fd.get(), oldInfo.st_uid, oldInfo.st_gid);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    const mode_t mode = existed ? oldInfo.st_mode & 07777 : 0644;
    if (::fchmod(temporary.fd.get(), mode) != 0 || !writeContent(temporary.fd.get())) {
        // errno is saved before unlink, which may overwrite it.
        const int error = errno;
        ::unlink(temporary.name.c_str());
        return failedWrite(error);
    }
    // Several temporaries filled one after the other are written to disk
    // together, rather than each only when it is flushed.
    (void)::sync_file_range(temporary.fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return temporary;
}

std::variant<std::string, WriteStatus> flushTemporary(FilledTemporary temporary, const ReplaceCalls& calls)
{
    std::optional<int> error;  // errno of the first step that failed
    if (calls.sync(temporary.fd.get()) != 0)
        error = errno;
    // release hands the descriptor to close so UniqueFd does not close it again; a close error
    // still fails the write, since close can report a lost write.
    if (::close(temporary.fd.release()) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(temporary.name.c_str());
        return failedWrite(*error);
    }
    return std::move(temporary.name);
}

std::variant<std::string, WriteStatus> writeTemporary(const std::filesystem::path& path, const UniqueFd& old,
                                                      const ContentWriter& writeContent, const ReplaceCalls& calls)
{
    auto filled = fillTemporary(path, old, writeContent);
    if (auto* failure = std::get_if<WriteStatus>(&filled))
        return *failure;
    return flushTemporary(std::move(std::get<FilledTemporary>(filled)), calls);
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
