#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record_edits.h"

namespace sumetora {

// Records to add at the end of one kana file.
struct FileAppend {
    std::filesystem::path path;
    std::string_view records;  // whole records, each ended by CR LF
};

// What an append added to one file, enough to take it back.
struct AppendedRecords {
    std::filesystem::path path;
    std::uint64_t sizeBefore;
    std::string records;

    bool operator==(const AppendedRecords&) const = default;
};

struct AppendResult {
    EditStatus status;
    std::size_t file = 0;                      // not done: the index of the file that stopped it
    RecordNumber firstDamaged = 0;             // damaged: the first record of that file that is not clean
    std::vector<std::uint64_t> sizesBefore{};  // done: each file's size before, in the order given
};

// Adds records at the end of several kana files of one folder as one change.
// Takes the folder lock once and checks every file as insertRecord does (a
// regular file this process may write, one hard link, every record clean)
// before any is written; then rewrites each atomically. When a later file
// cannot be written, the files already rewritten get their old bytes back.
AppendResult appendRecords(std::span<const FileAppend> files);

// Takes an append back under the same lock and checks: changedElsewhere,
// with nothing written, unless every file still is its old bytes followed by
// exactly the records that were added. Then each is cut back to its old bytes.
AppendResult removeAppendedRecords(std::span<const AppendedRecords> appended);

}  // namespace sumetora
