/*
 * Prepares a set of files for an edit: it resolves each path through trusted symlinks, locks every
 * folder involved, rolls back any batch a killed program left, and opens and checks each target.
 * lockAndFinish takes the locks in the sorted order of canonical folder keys and keeps them in
 * HeldLocks, which guardFiles hands back with the opened files. Each refusal becomes an EditResult
 * carrying an absolute path to show and, from guardFiles, the index of the path that caused it.
 * finishLeftBatch runs only the locking and rollback, for a folder that holds a journal.
 */
#include "store/edits/edit_guard.h"

#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "store/edits/batch_journal.h"
#include "store/edits/record_damage.h"
#include "store/edits/temporary_files.h"
#include "store/format/kana_catalogue.h"

namespace sumetora {

namespace {

// As the kernel's protected-symlinks rule trusts a link: one made by the
// user who follows it, or by root. Another user's link planted in a shared
// folder must not make this user's save write this user's own files.
bool trustedLink(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

// Where the bytes of path are: a symlink's target, resolved by the system
// from the link's own folder; path itself otherwise.
std::variant<std::filesystem::path, EditResult> resolve(const std::filesystem::path& path)
{
    struct stat link {};
    // A path that is no link, or cannot be lstat'ed, is used as it stands, made absolute and
    // normalized by shownPath.
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return shownPath(path);
    if (!trustedLink(link))
        return EditResult{.status = EditStatus::linkOfAnotherUser, .where = shownPath(path)};
    std::error_code error;
    // canonical resolves every link on the way, so a dangling link fails here as cannotWrite.
    auto target = std::filesystem::canonical(path, error);
    if (error)
        return EditResult{.status = EditStatus::cannotWrite, .where = shownPath(path)};
    return target;
}

// One key per folder however it is reached, since a second lock of one lock
// file by this process would wait for the first.
std::filesystem::path lockKey(const std::filesystem::path& folder)
{
    std::error_code error;
    // A folder that cannot be resolved falls back to its shown path, so it still gets one key.
    auto canonical = std::filesystem::canonical(folder.empty() ? "." : folder, error);
    return error ? shownPath(folder) : canonical;
}

EditResult refusedLock(FolderLock::Status status, const std::filesystem::path& folder)
{
    switch (status) {
    case FolderLock::Status::busy:
        return {EditStatus::busy};
    case FolderLock::Status::notAFile:
        return {.status = EditStatus::lockNotAFile, .where = shownPath(lockFilePath(folder))};
    case FolderLock::Status::ownedByAnother:
        return {.status = EditStatus::lockOfAnotherUser, .where = shownPath(lockFilePath(folder))};
    case FolderLock::Status::folderNotWritable:
        return {.status = EditStatus::folderNotWritable, .where = shownPath(folder)};
    case FolderLock::Status::noSpace:
        return {EditStatus::noSpace};
    // held and unavailable fall through to cannotWrite on the lock file.
    case FolderLock::Status::held:
    case FolderLock::Status::unavailable:
        break;
    }
    return {.status = EditStatus::cannotWrite, .where = shownPath(lockFilePath(folder))};
}

EditResult refusedOpen(OpenFailure failure, const std::filesystem::path& file)
{
    std::error_code ignored;
    if (failure == OpenFailure::noSpace)
        return {EditStatus::noSpace};
    // denied on a file that does not exist means it could not be created, so its folder is
    // reported as not writable.
    if (failure == OpenFailure::denied && !std::filesystem::exists(std::filesystem::symlink_status(file, ignored)))
        return {.status = EditStatus::folderNotWritable, .where = shownPath(file.parent_path())};
    return {.status = EditStatus::cannotWrite, .where = shownPath(file)};
}

// Locks folder and the folders of its kana files and of targets, then rolls
// back the batch a killed program left in folder.
std::variant<HeldLocks, EditResult> lockAndFinish(const std::filesystem::path& folder,
                                                  const std::vector<std::filesystem::path>& targets,
                                                  const ReplaceCalls& calls)
{
    std::vector<std::filesystem::path> kanaTargets;
    // The set drops duplicate keys and orders them, so each folder is locked once and always in
    // one order.
    std::set<std::filesystem::path> folders{lockKey(folder)};
    for (const KanaFile& kana : kKanaFiles) {
        // A kana file whose link is refused or broken is left out of kanaTargets and so out of the
        // rollback.
        const auto resolved = resolve(folder / kanaPath(kana.fileName));
        if (const auto* target = std::get_if<std::filesystem::path>(&resolved))
            kanaTargets.push_back(*target);
    }
    for (const auto& target : kanaTargets)
        folders.insert(lockKey(target.parent_path()));
    for (const auto& target : targets)
        folders.insert(lockKey(target.parent_path()));
    HeldLocks held;
    for (const auto& locked : folders) {
        const FolderLock& lock = held.locks.emplace_back(locked);
        if (lock.status() != FolderLock::Status::held)
            return refusedLock(lock.status(), locked);
    }
    // The rollback runs only once every lock is held, and any rollback result other than done
    // refuses the edit.
    if (EditResult left = rollBackLeftBatch(folder, kanaTargets, calls); left.status != EditStatus::done)
        return left;
    return held;
}

// The checks of one opened file; nullopt when it may be changed.
std::optional<EditResult> refusedFile(const EditTarget& file, Change change)
{
    // Only a whole-file change refuses a file with more than one hard link; other changes accept
    // it.
    if (change == Change::wholeFile && file.links > 1)
        return EditResult{.status = EditStatus::sharedByLinks, .where = file.path};
    if (const auto damaged = firstDamagedRecord(file.fd.get()))
        return EditResult{.status = EditStatus::damaged, .firstDamaged = *damaged, .where = file.path};
    return std::nullopt;
}

}  // namespace

std::filesystem::path shownPath(const std::filesystem::path& path)
{
    // An empty path shows as the working folder; otherwise it is made absolute and its . and ..
    // parts folded lexically, without following links.
    return (path.empty() ? std::filesystem::current_path() : std::filesystem::absolute(path)).lexically_normal();
}

EditResult refusedWrite(WriteStatus status, const std::filesystem::path& file)
{
    switch (status) {
    case WriteStatus::folderNotWritable:
        return {.status = EditStatus::folderNotWritable, .where = shownPath(file.parent_path())};
    case WriteStatus::noSpace:
        return {EditStatus::noSpace};
    case WriteStatus::written:
    case WriteStatus::failed:
        break;
    }
    return {.status = EditStatus::cannotWrite, .where = shownPath(file)};
}

std::variant<GuardedFiles, EditResult> guardFiles(std::span<const std::filesystem::path> paths, Change change,
                                                  const ReplaceCalls& calls)
{
    const auto withIndex = [](EditResult result, std::size_t index) {
        result.file = index;
        return result;
    };
    std::vector<std::filesystem::path> targets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto resolved = resolve(paths[i]);
        if (auto* refusal = std::get_if<EditResult>(&resolved))
            return withIndex(std::move(*refusal), i);
        targets.push_back(std::get<std::filesystem::path>(std::move(resolved)));
    }
    // The folder of the first path is the one whose journal is rolled back; the folders of every
    // target are locked as well.
    auto locked = lockAndFinish(paths.empty() ? std::filesystem::path() : paths.front().parent_path(), targets, calls);
    if (auto* refusal = std::get_if<EditResult>(&locked))
        return std::move(*refusal);
    GuardedFiles guarded{std::get<HeldLocks>(std::move(locked)), {}};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Leftover temporaries beside a target are removed only for a whole-file change, and only
        // once the locks are held.
        if (change == Change::wholeFile)
            removeLeftoverTemporaries(targets[i]);
        auto opened = openEditTarget(targets[i]);
        if (const auto* failure = std::get_if<OpenFailure>(&opened))
            return withIndex(refusedOpen(*failure, targets[i]), i);
        EditTarget& file = std::get<EditTarget>(opened);
        if (auto refusal = refusedFile(file, change))
            return withIndex(std::move(*refusal), i);
        // Two paths that reach one file through different names or links are caught by device and
        // inode: the later one is refused as sameFileTwice, naming the earlier path.
        const FileIdentity identity = identityOf(file.fd.get());
        for (std::size_t before = 0; before < i; ++before) {
            const FileIdentity earlier = identityOf(guarded.files[before].fd.get());
            if (earlier.device == identity.device && earlier.inode == identity.inode)
                return withIndex({.status = EditStatus::sameFileTwice, .where = shownPath(paths[before])}, i);
        }
        guarded.files.push_back(std::move(file));
    }
    return guarded;
}

EditResult finishLeftBatch(const std::filesystem::path& folder)
{
    std::error_code error;
    // symlink_status sees the journal even when it is a link; an error reading its status counts
    // as no journal.
    if (!std::filesystem::exists(std::filesystem::symlink_status(journalPath(folder), error)))
        return {EditStatus::done};  // nothing to lock for: a read-only folder stays untouched
    // Default ReplaceCalls are the real system calls.
    auto locked = lockAndFinish(folder, {}, {});
    if (auto* refusal = std::get_if<EditResult>(&locked))
        return std::move(*refusal);
    return {EditStatus::done};
}

}  // namespace sumetora
