#include "store/edits/record_edits.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <stdexcept>

#include <unistd.h>

#include "store/edits/edit_target.h"
#include "store/edits/folder_lock.h"
#include "store/edits/record_damage.h"
#include "store/edits/rewritefile.h"
#include "store/edits/temporary_files.h"
#include "store/posix/fd_io.h"

namespace sumetora {

namespace {

enum class Change { inPlace, wholeFile };

// A path as a message shows it: absolute, "" being the working directory.
std::filesystem::path shown(const std::filesystem::path& path)
{
    return (path.empty() ? std::filesystem::current_path() : std::filesystem::absolute(path)).lexically_normal();
}

EditResult refusedLock(FolderLock::Status status, const std::filesystem::path& folder)
{
    switch (status) {
    case FolderLock::Status::busy:
        return {EditStatus::busy};
    case FolderLock::Status::notAFile:
        return {.status = EditStatus::lockNotAFile, .where = shown(lockFilePath(folder))};
    case FolderLock::Status::ownedByAnother:
        return {.status = EditStatus::lockOfAnotherUser, .where = shown(lockFilePath(folder))};
    case FolderLock::Status::folderNotWritable:
        return {.status = EditStatus::folderNotWritable, .where = shown(folder)};
    case FolderLock::Status::noSpace:
        return {EditStatus::noSpace};
    case FolderLock::Status::held:
    case FolderLock::Status::unavailable:
        break;
    }
    return {EditStatus::cannotWrite};
}

EditResult refusedOpen(OpenFailure failure, const std::filesystem::path& file)
{
    std::error_code ignored;
    if (failure == OpenFailure::noSpace)
        return {EditStatus::noSpace};
    if (failure == OpenFailure::denied && !std::filesystem::exists(std::filesystem::symlink_status(file, ignored)))
        return {.status = EditStatus::folderNotWritable, .where = shown(file.parent_path())};
    return {EditStatus::cannotWrite};
}

EditResult refusedWrite(WriteStatus status, const std::filesystem::path& file)
{
    switch (status) {
    case WriteStatus::folderNotWritable:
        return {.status = EditStatus::folderNotWritable, .where = shown(file.parent_path())};
    case WriteStatus::noSpace:
        return {EditStatus::noSpace};
    case WriteStatus::written:
    case WriteStatus::failed:
        break;
    }
    return {EditStatus::cannotWrite};
}

std::optional<std::string> readRecord(const EditTarget& file, RecordNumber n)
{
    std::string bytes(kRecordSize, '\0');
    if (n < 1 || readFully(file.fd.get(), recordOffset(n), bytes) != kRecordSize)
        return std::nullopt;
    return bytes;
}

bool stillHolds(const EditTarget& file, const RecordSnapshot& expected)
{
    return readRecord(file, expected.n) == expected.bytes;
}

// Everything an edit checks before it aims at its record, under the lock
// that it holds until its change is written.
EditResult edit(const std::filesystem::path& path, Change change, const std::function<EditResult(EditTarget&)>& apply)
{
    const auto target = editedPath(path);
    if (!target)
        return {EditStatus::cannotWrite};
    const FolderLock lock(target->parent_path());
    if (lock.status() != FolderLock::Status::held)
        return refusedLock(lock.status(), target->parent_path());
    auto opened = openEditTarget(*target);
    if (const auto* failure = std::get_if<OpenFailure>(&opened))
        return refusedOpen(*failure, *target);
    EditTarget& file = std::get<EditTarget>(opened);
    if (change == Change::wholeFile) {
        if (file.links > 1)
            return {EditStatus::sharedByLinks};
        removeLeftoverTemporaries(file.path);
    }
    if (const auto damaged = firstDamagedRecord(file.fd.get()))
        return {.status = EditStatus::damaged, .firstDamaged = *damaged};
    return apply(file);
}

}  // namespace

EditResult overwriteRecord(const std::filesystem::path& path, const RecordSnapshot& expected,
                           std::string_view replacement)
{
    if (replacement.size() != kRecordSize)
        throw std::invalid_argument("a record to overwrite with must be a whole record");
    return edit(path, Change::inPlace, [&](EditTarget& file) -> EditResult {
        if (!stillHolds(file, expected))
            return {EditStatus::changedElsewhere};
        const int fd = file.fd.get();
        if (!writeFully(fd, recordOffset(expected.n), replacement) || ::fdatasync(fd) != 0)
            return refusedWrite(failedWrite(errno), file.path);
        return {EditStatus::done};
    });
}

EditResult insertRecord(const std::filesystem::path& path, const InsertPlace& place, std::string_view line)
{
    if (line.size() != kLineSize)
        throw std::invalid_argument("a line to insert must be a whole record line");
    return edit(path, Change::wholeFile, [&](EditTarget& file) -> EditResult {
        if (place.holding && !stillHolds(file, {place.after, *place.holding}))
            return {EditStatus::changedElsewhere};
        const auto records = static_cast<RecordNumber>(file.size / kRecordSize);
        const RecordNumber after = std::clamp<RecordNumber>(place.after, 0, records);
        if (const auto written = rewriteOpenFile(file, file.path, InsertAfter{after, std::string(line)});
            written != WriteStatus::written)
            return refusedWrite(written, file.path);
        return {.status = EditStatus::done, .inserted = RecordSnapshot{after + 1, std::string(line) + "\r\n"}};
    });
}

EditResult dropRecord(const std::filesystem::path& path, const RecordSnapshot& expected)
{
    return edit(path, Change::wholeFile, [&](EditTarget& file) -> EditResult {
        if (!stillHolds(file, expected))
            return {EditStatus::changedElsewhere};
        std::optional<RecordSnapshot> before;
        if (const auto bytes = readRecord(file, expected.n - 1))
            before = RecordSnapshot{expected.n - 1, *bytes};
        if (const auto written = rewriteOpenFile(file, file.path, DropLine{expected.n});
            written != WriteStatus::written)
            return refusedWrite(written, file.path);
        return {.status = EditStatus::done, .before = std::move(before)};
    });
}

}  // namespace sumetora
