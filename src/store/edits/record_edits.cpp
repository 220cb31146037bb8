/*
 * Edits one record of a kana file: overwrites it in place, inserts one after a given record, or
 * drops one. Each runs through edit, which takes the guard and its locks, notes the file's
 * identity, applies the change and, when done, stores the identities before and after. Insert and
 * drop rewrite the whole file through rewriteOpenFile; overwrite writes the record at its offset
 * and syncs.
 */
#include "store/edits/record_edits.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <stdexcept>

#include "store/edits/edit_guard.h"
#include "store/edits/rewritefile.h"
#include "store/posix/fd_io.h"

namespace sumetora {

namespace {

std::optional<std::string> readRecord(const EditTarget& file, RecordNumber n)
{
    std::string bytes(kRecordSize, '\0');
    // A number below 1, or a record cut short by the end of the file, gives nullopt.
    if (n < 1 || readFully(file.fd.get(), recordOffset(n), bytes) != kRecordSize)
        return std::nullopt;
    return bytes;
}

bool stillHolds(const EditTarget& file, const RecordSnapshot& expected)
{
    // A nullopt never equals the expected bytes, so a missing record counts as changed elsewhere.
    return readRecord(file, expected.n) == expected.bytes;
}

void requireRecord(std::string_view record)
{
    // Only the size and the closing CR LF are checked here; the content is not.
    if (record.size() != kRecordSize || !record.ends_with("\r\n"))
        throw std::invalid_argument("an edit takes one whole record, ended by CR LF");
}

// The guard, then the edit, under the lock the guard holds until it is written.
// The file is told before and after while no other save can come between.
EditResult edit(const std::filesystem::path& path, Change change, const std::function<EditResult(EditTarget&)>& apply,
                const ReplaceCalls& calls = {})
{
    auto guarded = guardFiles(std::span(&path, 1), change, calls);
    if (auto* refusal = std::get_if<EditResult>(&guarded))
        return std::move(*refusal);
    EditTarget& file = std::get<GuardedFiles>(guarded).files.front();
    // Taken under the lock and before apply, so fileBefore is the file as the edit found it.
    const FileIdentity before = identityOf(file.fd.get());
    EditResult result = apply(file);
    if (result.status == EditStatus::done) {
        result.fileBefore = before;
        // identityAt reads the path rather than the descriptor, which matters when a rewrite has
        // put a new file at that path.
        result.fileAfter = identityAt(file.path);
    }
    return result;
}

}  // namespace

EditResult overwriteRecord(const std::filesystem::path& path, const RecordSnapshot& expected, std::string_view record,
                           const ReplaceCalls& calls)
{
    requireRecord(record);
    return edit(
        path, Change::inPlace,
        [&](EditTarget& file) -> EditResult {
            if (!stillHolds(file, expected))
                return {EditStatus::changedElsewhere};
            const int fd = file.fd.get();
            // A failed write or sync reports the status failedWrite derives from errno.
            if (!writeFully(fd, recordOffset(expected.n), record) || calls.sync(fd) != 0)
                return refusedWrite(failedWrite(errno), file.path);
            return {EditStatus::done};
        },
        calls);
}

EditResult insertRecord(const std::filesystem::path& path, const InsertPlace& place, std::string_view record)
{
    requireRecord(record);
    return edit(path, Change::wholeFile, [&](EditTarget& file) -> EditResult {
        // With holding unset, the record at place.after is not checked.
        if (place.holding && !stillHolds(file, {place.after, *place.holding}))
            return {EditStatus::changedElsewhere};
        const auto records = static_cast<RecordNumber>(file.size / kRecordSize);
        // Only whole records count; a file already holding 32767 is refused.
        if (records >= kMostRecords)
            return {.status = EditStatus::tooManyRecords, .where = file.path};
        // An after past the end becomes the count: after 10 in a file of 4 records inserts record
        // 5.
        const RecordNumber after = std::clamp<RecordNumber>(place.after, 0, records);
        // The record is passed as its line alone, without its CR LF.
        if (const auto written =
                rewriteOpenFile(file, file.path, InsertAfter{after, std::string(record.substr(0, kLineSize))});
            written != WriteStatus::written)
            return refusedWrite(written, file.path);
        // The new record stands at after + 1, holding the bytes as given.
        return {.status = EditStatus::done, .inserted = RecordSnapshot{after + 1, std::string(record)}};
    });
}

EditResult dropRecord(const std::filesystem::path& path, const RecordSnapshot& expected)
{
    return edit(path, Change::wholeFile, [&](EditTarget& file) -> EditResult {
        if (!stillHolds(file, expected))
            return {EditStatus::changedElsewhere};
        std::optional<RecordSnapshot> before;
        // For record 1 the record in front is number 0, which readRecord refuses, so before stays
        // empty.
        if (const auto bytes = readRecord(file, expected.n - 1))
            before = RecordSnapshot{expected.n - 1, *bytes};
        if (const auto written = rewriteOpenFile(file, file.path, DropLine{expected.n});
            written != WriteStatus::written)
            return refusedWrite(written, file.path);
        return {.status = EditStatus::done, .before = std::move(before)};
    });
}

}  // namespace sumetora
