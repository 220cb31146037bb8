/*
 * Makes the three record edits: overwriting one record in place, and inserting or dropping one by
 * rewriting the whole file. edit first resolves the edited path, takes the folder lock, opens the
 * target and, for whole-file changes, refuses a hard-linked file and clears leftover temporaries.
 * It then refuses a damaged file and only then runs the change. Each change first checks that its
 * record still holds the bytes the caller saw, so a file altered since it was read is left alone.
 */
#include "record_edits.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <unistd.h>

#include "edit_target.h"
#include "fd_io.h"
#include "folder_lock.h"
#include "record_damage.h"
#include "rewritefile.h"
#include "temporary_files.h"

namespace sumetora {

namespace {

enum class Change { inPlace, wholeFile };

std::optional<std::string> readRecord(const EditTarget& file, RecordNumber n)
{
    std::string bytes(kRecordSize, '\0');
    // A record number below 1, or a record the file holds only partly or not at all, reads as
    // nothing.
    if (n < 1 || readFully(file.fd.get(), recordOffset(n), bytes) != kRecordSize)
        return std::nullopt;
    return bytes;
}

bool stillHolds(const EditTarget& file, const RecordSnapshot& expected)
{
    // An empty optional never equals the expected bytes, so a record that has gone counts as
    // changed elsewhere.
    return readRecord(file, expected.n) == expected.bytes;
}

// Everything an edit checks before it aims at its record, under the lock
// that it holds until its change is written.
EditResult edit(const std::filesystem::path& path, Change change, const std::function<EditResult(EditTarget&)>& apply)
{
    const auto target = editedPath(path);
    if (!target)
        return {EditStatus::cannotWrite};
    // The lock lives until edit returns, which is after apply has written, so the check and the
    // write happen under one hold.
    const FolderLock lock(target->parent_path());
    if (lock.status() != FolderLock::Status::held)
        return {lock.status() == FolderLock::Status::busy ? EditStatus::busy : EditStatus::cannotWrite};
    auto file = openEditTarget(*target);
    if (!file)
        return {EditStatus::cannotWrite};
    // Only whole-file changes look at links and leftovers; an overwrite writes into the bytes that
    // every link shares.
    if (change == Change::wholeFile) {
        if (file->links > 1)
            return {EditStatus::sharedByLinks};
        removeLeftoverTemporaries(file->path);
    }
    // Both kinds of change stop here on damage, and the result names the first damaged record.
    if (const auto damaged = firstDamagedRecord(file->fd.get()))
        return {.status = EditStatus::damaged, .firstDamaged = *damaged};
    return apply(*file);
}

}  // namespace

EditResult overwriteRecord(const std::filesystem::path& path, const RecordSnapshot& expected,
                           std::string_view replacement)
{
    // Checked before the lock is taken, so a wrong size throws without touching the file.
    if (replacement.size() != kRecordSize)
        throw std::invalid_argument("a record to overwrite with must be a whole record");
    return edit(path, Change::inPlace, [&](EditTarget& file) -> EditResult {
        if (!stillHolds(file, expected))
            return {EditStatus::changedElsewhere};
        const int fd = file.fd.get();
        // done is reported only after fdatasync has succeeded.
        if (!writeFully(fd, recordOffset(expected.n), replacement) || ::fdatasync(fd) != 0)
            return {EditStatus::cannotWrite};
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
        // A place beyond the last whole record becomes the last: with 3 records, 7 gives 3, and
        // the new record is number 4.
        const RecordNumber after = std::clamp<RecordNumber>(place.after, 0, records);
        if (!rewritefile(file.path, InsertAfter{after, std::string(line)}))
            return {EditStatus::cannotWrite};
        // The snapshot is the line with its CR LF, the bytes the new record holds.
        return {.status = EditStatus::done, .inserted = RecordSnapshot{after + 1, std::string(line) + "\r\n"}};
    });
}

EditResult dropRecord(const std::filesystem::path& path, const RecordSnapshot& expected)
{
    return edit(path, Change::wholeFile, [&](EditTarget& file) -> EditResult {
        if (!stillHolds(file, expected))
            return {EditStatus::changedElsewhere};
        std::optional<RecordSnapshot> before;
        // Dropping record 1 asks for record 0, which readRecord refuses, so before stays empty.
        if (const auto bytes = readRecord(file, expected.n - 1))
            before = RecordSnapshot{expected.n - 1, *bytes};
        if (!rewritefile(file.path, DropLine{expected.n}))
            return {EditStatus::cannotWrite};
        return {.status = EditStatus::done, .before = std::move(before)};
    });
}

}  // namespace sumetora
