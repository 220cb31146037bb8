#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "store/edits/edit_result.h"

namespace sumetora {

// Records to add at the end of one kana file.
struct FileAppend {
    std::filesystem::path path;
    std::string_view records;  // whole records, each ended by CR LF
};

// What an append left in one file, enough to take it back.
struct AppendedRecords {
    std::filesystem::path path;
    WrittenFile written;

    bool operator==(const AppendedRecords&) const = default;
};

// Adds records at the end of several kana files of one folder as one batch
// (changeFiles): every file or none, even across a crash.
EditResult appendRecords(std::span<const FileAppend> files);

// Takes an append back as one batch: changedElsewhere, with nothing written,
// unless every file is still exactly the one the append left (any save since
// made it another); then each is cut back to its old bytes.
EditResult removeAppendedRecords(std::span<const AppendedRecords> appended);

}  // namespace sumetora
