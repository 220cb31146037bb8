#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/format/record_number.h"
#include "store/posix/file_identity.h"

namespace sumetora {

// A record as the window read it, by which an edit checks that it still
// aims at the same person.
struct RecordSnapshot {
    RecordNumber n;
    std::string bytes;  // kRecordSize bytes

    bool operator==(const RecordSnapshot&) const = default;
};

// One file of a batch once it is written: enough to take the batch back.
struct WrittenFile {
    std::uint64_t sizeBefore;
    FileIdentity after;

    bool operator==(const WrittenFile&) const = default;
};

// Why an edit or a batch changed nothing; the window puts it into words.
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
    linkOfAnotherUser,  // where: the kana file, a symlink neither this user's nor root's, not followed
    sameFileTwice,      // where: another kana name of the batch that leads to the same file
    tooManyRecords,     // the file would hold more records than a record number can count
    leftUnfinished,     // unfinished: a batch that could neither be finished nor taken back
};

// The one answer of every edit and batch of the kana files.
struct EditResult {
    EditStatus status;
    RecordNumber firstDamaged = 0;             // damaged: the first record that is not clean
    std::filesystem::path where{};             // the path the status names, absolute
    std::size_t file = 0;                      // a batch, not done: the index of the file that stopped it
    std::optional<RecordSnapshot> inserted{};  // insertRecord, done: the new record where it stands
    std::optional<RecordSnapshot> before{};    // dropRecord, done: the record in front of the dropped one, if any
    std::vector<WrittenFile> written{};        // a batch, done: each file in the order given
    // An edit of one record, done: the file as the edit found it under the
    // lock, and the file it left.
    FileIdentity fileBefore{};
    FileIdentity fileAfter{};
    std::vector<std::filesystem::path> unfinished{};  // leftUnfinished: the files that hold the batch
};

}  // namespace sumetora
