/*
 * Keeps the journal that lets a batch of file changes be undone after a crash. journalBytes writes
 * the entries as zero-ended fields between a first and a last marker, readJournal parses them
 * back, and writeJournal creates the journal exclusively and flushes it and its folder. rollBack
 * renames each backup back over its target, removes the leftover names, flushes the touched
 * folders and deletes the journal last; rollBackLeftBatch first keeps only the entries whose names
 * match what a batch gives.
 */
#include "store/edits/batch_journal.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "store/edits/temporary_files.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"

namespace sumetora {

namespace {

// Fields end with a zero byte, which no path holds; the last field tells a
// whole journal from one cut short, which was never followed by a change.
constexpr std::string_view kFirstField = "sumetora batch 1";
constexpr std::string_view kLastField = "end";

std::string journalBytes(const std::vector<JournalEntry>& entries)
{
    std::string bytes;
    // Each field is its text plus one zero byte; two entries give 1 + 2 × 3 + 1 = 8 fields.
    const auto field = [&](std::string_view text) {
        bytes += text;
        bytes += '\0';
    };
    field(kFirstField);
    for (const JournalEntry& entry : entries) {
        field(entry.target.string());
        field(entry.temporary.string());
        field(entry.backup.string());
    }
    field(kLastField);
    return bytes;
}

std::vector<std::string> fieldsOf(std::string_view bytes)
{
    std::vector<std::string> fields;
    // Only text followed by a zero byte becomes a field, so the tail of a journal cut short is
    // dropped: the bytes a, zero, b yield the single field a.
    for (std::size_t end = 0; (end = bytes.find('\0')) != std::string_view::npos; bytes.remove_prefix(end + 1))
        fields.emplace_back(bytes.substr(0, end));
    return fields;
}

// The journal's entries; for a journal cut short, those it holds whole.
std::optional<std::vector<JournalEntry>> readJournal(const std::filesystem::path& path)
{
    auto opened = openRegularFile(path, O_RDONLY | O_NOFOLLOW);
    auto* file = std::get_if<RegularFile>(&opened);
    if (!file)
        return std::nullopt;
    std::string bytes(file->size, '\0');
    if (readFully(file->fd.get(), 0, bytes) != file->size)
        return std::nullopt;
    const auto fields = fieldsOf(bytes);
    std::vector<JournalEntry> entries;
    // A journal that does not begin with the first field holds no entry to follow, so an empty
    // list comes back.
    if (fields.empty() || fields.front() != kFirstField)
        return entries;
    // Only complete triples are taken: with 8 fields, i runs 1 and 4 and the last field is left
    // alone; a journal cut after 5 fields yields one entry.
    for (std::size_t i = 1; i + 3 <= fields.size(); i += 3)
        entries.push_back({fields[i], fields[i + 1], fields[i + 2]});
    return entries;
}

bool isTemporaryOf(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    // A name matches when it lies in the target's folder, has the pattern name's length, and
    // starts with the pattern minus the trailing X's that mkstemp replaces.
    const std::string pattern = std::filesystem::path(temporaryPattern(target)).filename().string();
    const std::string name = temporary.filename().string();
    return temporary.parent_path() == target.parent_path() && name.size() == pattern.size() &&
           name.starts_with(pattern.substr(0, pattern.find_last_not_of('X') + 1));
}

bool anythingAt(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::filesystem::path journalPath(const std::filesystem::path& folder)
{
    return (folder.empty() ? std::filesystem::path(".") : folder) / kJournalName;
}

WriteStatus writeJournal(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                         const ReplaceCalls& calls)
{
    const auto path = journalPath(folder);
    // O_EXCL makes this fail when a journal already stands, so an earlier one is never
    // overwritten; O_NOFOLLOW refuses a link at its name, and 0600 keeps it to its owner.
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd)
        return failedCreation(errno);
    // The bytes, then the journal's flush, then its folder's; the status is taken from errno
    // before the unlink of the journal can change it.
    if (!writeAll(fd.get(), journalBytes(entries)) || calls.sync(fd.get()) != 0 || !syncFolder(folder, calls)) {
        const WriteStatus status = failedWrite(errno);
        (void)calls.unlink(path.c_str());
        return status;
    }
    return WriteStatus::written;
}

EditResult rollBack(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                    const ReplaceCalls& calls)
{
    std::vector<std::filesystem::path> unfinished;
    std::set<std::filesystem::path> folders;
    for (const JournalEntry& entry : entries) {
        // A backup that is still the file itself (the rename over it never
        // came) is left by rename untouched, and unlinked next.
        if (anythingAt(entry.backup) && calls.rename(entry.backup.c_str(), entry.target.c_str()) != 0) {
            // A backup that stands but cannot be renamed back leaves its backup and temporary in
            // place and the target unfinished.
            unfinished.push_back(entry.target);
            continue;
        }
        (void)calls.unlink(entry.backup.c_str());
        (void)calls.unlink(entry.temporary.c_str());
        folders.insert(entry.target.parent_path());
    }
    for (const auto& changed : folders)
        if (!syncFolder(changed, calls))
            unfinished.push_back(changed);
    // The journal is removed only when every file went back and every folder flushed; ENOENT
    // counts as already removed.
    if (unfinished.empty() && calls.unlink(journalPath(folder).c_str()) != 0 && errno != ENOENT)
        unfinished.push_back(journalPath(folder));
    if (!unfinished.empty())
        return {.status = EditStatus::leftUnfinished, .unfinished = std::move(unfinished)};
    (void)syncFolder(folder, calls);
    return {EditStatus::done};
}

EditResult rollBackLeftBatch(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& targets,
                             const ReplaceCalls& calls)
{
    const auto path = journalPath(folder);
    if (!anythingAt(path))
        return {EditStatus::done};
    const auto entries = readJournal(path);
    if (!entries)
        return {.status = EditStatus::leftUnfinished, .unfinished = {path}};
    std::vector<JournalEntry> followed;
    for (const JournalEntry& entry : *entries)
        if (std::ranges::find(targets, entry.target) != targets.end() && entry.backup == backupPath(entry.target) &&
            isTemporaryOf(entry.temporary, entry.target))
            followed.push_back(entry);
    return rollBack(folder, followed, calls);
}

}  // namespace sumetora
