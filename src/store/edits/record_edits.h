#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/reading/person_file.h"

namespace sumetora {

// A record as the window read it, by which an edit checks that it still
// aims at the same person.
struct RecordSnapshot {
    RecordNumber n;
    std::string bytes;  // kRecordSize bytes

    bool operator==(const RecordSnapshot&) const = default;
};

enum class EditStatus {
    done,
    cannotWrite,        // no regular file, no permission to write it, or the write failed
    busy,               // another window held the folder lock for the whole timeout
    changedElsewhere,   // the record aimed at no longer holds what the window read
    damaged,            // not a clean run of records (isCleanRecord)
    sharedByLinks,      // several hard links, which a rewrite would split
    noSpace,            // the device or the user's quota is full
    folderNotWritable,  // where: the folder, in which no lock file or temporary file can be created
    lockOfAnotherUser,  // where: the lock file, another user's, which this one may not open
    lockNotAFile,       // where: the lock file, a symlink or anything but a regular file
};

struct EditResult {
    EditStatus status;
    RecordNumber firstDamaged = 0;             // damaged: the first record that is not clean
    std::filesystem::path where{};             // the folder or lock file named by the status, absolute
    std::optional<RecordSnapshot> inserted{};  // insertRecord, done: the new record where it stands
    std::optional<RecordSnapshot> before{};    // dropRecord, done: the record in front of the dropped one, if any
};

// Where a new record goes: after record `after`, 0 for first in the file; a
// place past the last record means last. When `holding` is set, record
// `after` must still hold exactly those bytes.
struct InsertPlace {
    RecordNumber after;
    std::optional<std::string> holding;
};

// The three edits of a kana file. Each takes the lock of the folder that
// holds the file (FolderLock; for a symlink, its target's folder), then
// changes nothing unless the file is a regular file that this process may
// write, every record of it is clean, and the record aimed at holds the bytes
// the caller expects there. A symlink is followed: its target is changed and
// the link stays. Insert and drop rewrite the whole
// file (rewritefile); before that they remove the leftover temporaries of
// earlier rewrites of it, and refuse a file with several hard links.

// Replaces record expected.n in place with replacement (kRecordSize bytes)
// and flushes it to disk before it reports done.
EditResult overwriteRecord(const std::filesystem::path& path, const RecordSnapshot& expected,
                           std::string_view replacement);

// Inserts line (kLineSize bytes, without its CR LF) at the place.
EditResult insertRecord(const std::filesystem::path& path, const InsertPlace& place, std::string_view line);

// Drops record expected.n.
EditResult dropRecord(const std::filesystem::path& path, const RecordSnapshot& expected);

}  // namespace sumetora
