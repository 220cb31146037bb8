/*
 * Changes several kana files of one folder as one batch. changeFiles passes every path through
 * guardFiles, then refusedPlan checks each file against the caller's expected identity, content
 * and record limit before anything is written. It fills a temporary per file with the kept prefix
 * and the added records, flushes them all, writes the journal, then links each old file to its
 * backup and renames its temporary over it. Once the folders are synced the journal is removed,
 * then the backups. A failure between journal and journal removal is handed to rollBack with every
 * journal entry.
 */
#include "store/edits/file_batch.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/edits/atomic_file.h"
#include "store/edits/batch_journal.h"
#include "store/edits/copy_range.h"
#include "store/edits/edit_guard.h"
#include "store/edits/temporary_files.h"
#include "store/posix/fd_io.h"

namespace sumetora {

namespace {

// The number of bytes of the current file that open the new content; with keep unset the whole
// file is kept, so the change only appends.
std::uint64_t keptBytes(const FileChange& change, const EditTarget& file) { return change.keep.value_or(file.size); }

// The identity is checked first, then a fingerprint of the whole content; each check is skipped
// when its expectation is unset, and a short read counts as a mismatch.
bool holdsExpected(const FileChange& change, const EditTarget& file)
{
    if (change.expected && identityOf(file.fd.get()) != *change.expected)
        return false;
    if (!change.expectedContent)
        return true;
    std::string bytes(file.size, '\0');
    const auto read = readFully(file.fd.get(), 0, bytes);
    return read == bytes.size() && contentFingerprintOf(bytes) == *change.expectedContent;
}

// The first refusal of the plan before anything is written, or nullopt.
std::optional<EditResult> refusedPlan(std::span<const FileChange> changes, const std::vector<EditTarget>& files)
{
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const EditTarget& file = files[i];
        const std::uint64_t kept = keptBytes(changes[i], file);
        // A keep past the current size asks for bytes the file no longer holds, so it is refused
        // like a changed file.
        if (!holdsExpected(changes[i], file) || kept > file.size)
            return EditResult{.status = EditStatus::changedElsewhere, .where = file.path, .file = i};
        const std::uint64_t newSize = kept + changes[i].add.size();
        // Only growth is limited: a file of 32767 records that gains one is refused, while one
        // already holding more may still shrink, because its new size is not larger than
        // file.size.
        if (newSize > file.size && newSize > static_cast<std::uint64_t>(kMostRecords) * kRecordSize)
            return EditResult{.status = EditStatus::tooManyRecords, .where = file.path, .file = i};
    }
    return std::nullopt;
}

// Puts the batch back after a failure at file `index`; the refusal to report.
EditResult undone(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries, EditResult refusal,
                  std::size_t index, const ReplaceCalls& calls)
{
    // When rollBack does not finish, its own result is returned in place of the refusal, since the
    // files may still hold part of the batch.
    EditResult back = rollBack(folder, entries, calls);
    if (back.status != EditStatus::done)
        return back;
    refusal.file = index;
    return refusal;
}

}  // namespace

EditResult changeFiles(std::span<const FileChange> changes, const ReplaceCalls& calls)
{
    // An empty batch is done without locking or opening anything.
    if (changes.empty())
        return {EditStatus::done};
    // The parents are compared as paths, lexically, so "a/x" and "./a/y" count as different
    // folders and throw.
    const auto folder = changes.front().path.parent_path();
    std::vector<std::filesystem::path> paths;
    for (const FileChange& change : changes) {
        if (change.path.parent_path() != folder)
            throw std::invalid_argument("the files of one batch must lie in one folder");
        paths.push_back(change.path);
    }
    // The locks live in guardedOrRefused until this function returns, so every later step, the
    // rollback included, runs under them.
    auto guardedOrRefused = guardFiles(paths, Change::wholeFile, calls);
    if (auto* refusal = std::get_if<EditResult>(&guardedOrRefused))
        return std::move(*refusal);
    // files follows the order of paths, so files[i] belongs to changes[i].
    const std::vector<EditTarget>& files = std::get<GuardedFiles>(guardedOrRefused).files;
    if (auto refusal = refusedPlan(changes, files))
        return std::move(*refusal);

    std::vector<JournalEntry> entries;
    // Only the temporaries recorded in entries, the flushed ones, are unlinked here.
    const auto removeTemporaries = [&] {
        for (const JournalEntry& entry : entries)
            (void)calls.unlink(entry.temporary.c_str());
    };
    // Every temporary is filled before any is flushed, so that the disk
    // writes them all at once rather than one after the other.
    std::vector<FilledTemporary> filled;
    // The refusal of file i; the temporaries from unflushed on are removed
    // here, the flushed ones are in entries.
    const auto refuseAt = [&](std::size_t i, WriteStatus failure, std::size_t unflushed) {
        // The filled temporaries before unflushed have already been moved into flushTemporary,
        // those that succeeded now being in entries; the rest are unlinked by name.
        for (std::size_t k = unflushed; k < filled.size(); ++k)
            ::unlink(filled[k].name.c_str());
        removeTemporaries();
        EditResult refusal = refusedWrite(failure, files[i].path);
        refusal.file = i;
        return refusal;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const EditTarget& file = files[i];
        // The temporary receives the first keptBytes of the open file, then the added records; the
        // callback fails when either the copy or the write fails.
        auto temporary = fillTemporary(file.path, file.fd, [&](int out) {
            return copyRange(file.fd.get(), out, 0, keptBytes(changes[i], file)) && writeAll(out, changes[i].add);
        });
        // A fill failure comes before any flush, so every filled temporary is still unflushed.
        if (const auto* failure = std::get_if<WriteStatus>(&temporary))
            return refuseAt(i, *failure, 0);
        filled.push_back(std::move(std::get<FilledTemporary>(temporary)));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // On success flushTemporary gives back the name the temporary now has.
        auto flushed = flushTemporary(std::move(filled[i]), calls);
        if (const auto* failure = std::get_if<WriteStatus>(&flushed))
            return refuseAt(i, *failure, i + 1);
        entries.push_back({files[i].path, std::get<std::string>(flushed), backupPath(files[i].path)});
    }
    // The journal is written only after every temporary is flushed, so it names only temporaries
    // that have been flushed; when it cannot be written, no kana file has been touched yet.
    if (const WriteStatus journal = writeJournal(folder, entries, calls); journal != WriteStatus::written) {
        removeTemporaries();
        return refusedWrite(journal, journalPath(folder));
    }

    std::set<std::filesystem::path> folders;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        // The hard link keeps the old bytes under the backup name before the rename puts the new
        // file in place; on a failure at i every entry goes to rollBack, also those not yet
        // renamed.
        if (calls.link(entry.target.c_str(), entry.backup.c_str()) != 0 ||
            calls.rename(entry.temporary.c_str(), entry.target.c_str()) != 0)
            return undone(folder, entries, refusedWrite(failedWrite(errno), entry.target), i, calls);
        // A target may lie in another folder when its kana path was a symlink; the set syncs each
        // such folder once.
        folders.insert(entry.target.parent_path());
    }
    // A folder sync that fails stops no single file, so the refusal carries index 0.
    for (const auto& changed : folders)
        if (!syncFolder(changed, calls))
            return undone(folder, entries, refusedWrite(failedWrite(errno), changed), 0, calls);
    // The batch is made once its journal is gone.
    if (calls.unlink(journalPath(folder).c_str()) != 0)
        return undone(folder, entries, refusedWrite(failedWrite(errno), journalPath(folder)), 0, calls);
    (void)syncFolder(folder, calls);

    // From here nothing is undone: a backup that cannot be removed is ignored.
    EditResult done{EditStatus::done};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        (void)calls.unlink(entries[i].backup.c_str());  // a leftover is removed by the next whole-file change
        // Each written entry pairs the size the file had under the lock with the identity of the
        // file now at its target.
        done.written.push_back({files[i].size, identityAt(entries[i].target)});
    }
    return done;
}

}  // namespace sumetora
