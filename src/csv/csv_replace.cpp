/*
 * Counts and applies a replace of every catalogue kana file. readFolder snapshots each file's
 * bytes and identity. countChanges compares that snapshot, person by person, with the plan.
 * applyReplace hands the plan's content and the snapshot's identities to changeFiles as one batch.
 * Both must be given the same FolderBefore, whose arrays are indexed like kKanaFiles.
 */
#include "csv_replace.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fcntl.h>

#include "store/edits/edit_guard.h"
#include "store/edits/file_batch.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"

namespace sumetora::csv {

namespace {

// Trims only trailing spaces: for a field of spaces only, find_last_not_of gives npos and npos + 1
// wraps to 0, so the result is empty.
std::string_view fieldBytes(std::string_view record, FieldId id)
{
    const FieldRow& row = field(id);
    std::string_view bytes = record.substr(row.offset, row.width);
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

// The records of one file by person (name and reading), in file order.
std::map<std::pair<std::string_view, std::string_view>, std::vector<std::string_view>> byPerson(std::string_view bytes)
{
    std::map<std::pair<std::string_view, std::string_view>, std::vector<std::string_view>> people;
    // A trailing piece shorter than kRecordSize is not counted; keys and records are views into
    // bytes, which must outlive the map.
    for (; bytes.size() >= kRecordSize; bytes.remove_prefix(kRecordSize)) {
        const std::string_view record = bytes.substr(0, kRecordSize);
        people[{fieldBytes(record, FieldId::namae), fieldBytes(record, FieldId::yomi)}].push_back(record);
    }
    return people;
}

}  // namespace

std::string_view replacedContent(const ImportPlan& plan, const KanaFile& file)
{
    // Matches by address, so file must be the catalogue entry itself; no entry gives an empty
    // view, which applyReplace passes on as that file's content.
    const auto found = std::ranges::find(plan.files, &file, &ImportedFile::file);
    return found == plan.files.end() ? std::string_view() : std::string_view(found->records);
}

FolderBefore readFolder(const std::filesystem::path& folder)
{
    FolderBefore before;
    for (std::size_t i = 0; i < kKanaFiles.size(); ++i) {
        auto opened = openRegularFile(folder / kanaPath(kKanaFiles[i].fileName), O_RDONLY);
        auto* file = std::get_if<RegularFile>(&opened);
        // A file that cannot be opened as a regular file keeps empty bytes and a default identity,
        // which applyReplace takes as a file that did not exist.
        if (!file)
            continue;
        before.identities[i] = identityOf(file->fd.get());
        before.bytes[i].resize(file->size);
        // Shrinks the buffer to the bytes actually read; a failed read leaves the bytes empty
        // while the identity stays set.
        before.bytes[i].resize(readFully(file->fd.get(), 0, before.bytes[i]).value_or(0));
    }
    return before;
}

ReplaceCounts countChanges(const ImportPlan& plan, const FolderBefore& before)
{
    ReplaceCounts counts;
    for (std::size_t i = 0; i < kKanaFiles.size(); ++i) {
        auto old = byPerson(before.bytes[i]);
        auto now = byPerson(replacedContent(plan, kKanaFiles[i]));
        for (auto& [person, newRecords] : now) {
            // operator[] adds an empty entry for a person new to the file, so all of their records
            // count as added.
            std::vector<std::string_view>& oldRecords = old[person];
            // Records kept byte for byte are no change; the rest pair up as changed.
            std::vector<std::string_view> left;
            for (const std::string_view record : newRecords) {
                const auto same = std::ranges::find(oldRecords, record);
                if (same != oldRecords.end())
                    oldRecords.erase(same);
                else
                    left.push_back(record);
            }
            // Example: old A,B and new A,C,D: A matches and is consumed, left is C,D, one pair
            // forms, so one changed, one added and none removed.
            const auto paired = static_cast<std::int64_t>(std::min(left.size(), oldRecords.size()));
            counts.changed += paired;
            counts.added += static_cast<std::int64_t>(left.size()) - paired;
            oldRecords.erase(oldRecords.begin(), oldRecords.begin() + paired);
        }
        // Counts persons the plan no longer has, and old records left over after pairing.
        for (const auto& [person, oldRecords] : old)
            counts.removed += static_cast<std::int64_t>(oldRecords.size());
    }
    return counts;
}

EditResult applyReplace(const std::filesystem::path& folder, const ImportPlan& plan, const FolderBefore& before)
{
    std::vector<FileChange> changes;
    for (std::size_t i = 0; i < kKanaFiles.size(); ++i) {
        const bool existed = before.identities[i] != FileIdentity{};
        changes.push_back({folder / kanaPath(kKanaFiles[i].fileName), 0, replacedContent(plan, kKanaFiles[i]),
                           existed ? std::optional(before.identities[i]) : std::nullopt});
    }
    return changeFiles(changes);
}

}  // namespace sumetora::csv
