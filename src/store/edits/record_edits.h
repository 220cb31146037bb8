#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/edits/atomic_file.h"
#include "store/edits/edit_result.h"

namespace sumetora {

// Where a new record goes: after record `after`, 0 for first in the file; a
// place past the last record means last. When `holding` is set, record
// `after` must still hold exactly those bytes.
struct InsertPlace {
    RecordNumber after;
    std::optional<std::string> holding;
};

// The three edits of a kana file, each of one whole record (kRecordSize
// bytes, its CR LF included: recordOf). Each passes guardFiles (the lock,
// the symlink rule, the damage check, and for insert and drop the leftovers
// and hard links), then changes nothing unless the record aimed at holds the
// bytes the caller expects there. A symlink is followed: its target is
// changed and the link stays. Insert and drop rewrite the whole file
// (rewritefile).

// Replaces record expected.n in place and flushes it to disk before it
// reports done.
EditResult overwriteRecord(const std::filesystem::path& path, const RecordSnapshot& expected, std::string_view record,
                           const ReplaceCalls& calls = {});

// Inserts record at the place; tooManyRecords when the file holds kMostRecords already.
EditResult insertRecord(const std::filesystem::path& path, const InsertPlace& place, std::string_view record);

// Drops record expected.n.
EditResult dropRecord(const std::filesystem::path& path, const RecordSnapshot& expected);

}  // namespace sumetora
