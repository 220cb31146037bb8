#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "csv_import.h"
#include "store/edits/edit_result.h"

namespace sumetora::csv {

// What a replace changes against the files as they are: a person is the same
// one when the same name and reading stand in the same file; changed when
// its other fields differ.
struct ReplaceCounts {
    std::int64_t added = 0;
    std::int64_t removed = 0;
    std::int64_t changed = 0;

    bool operator==(const ReplaceCounts&) const = default;
};

// The nine files as read before a replace, in catalogue order.
struct FolderBefore {
    std::array<std::string, kKanaFiles.size()> bytes;
    std::array<FileIdentity, kKanaFiles.size()> identities;  // all zero for a missing file
};

FolderBefore readFolder(const std::filesystem::path& folder);

// What a replace makes file hold: the plan's records for it, or nothing.
std::string_view replacedContent(const ImportPlan& plan, const KanaFile& file);

ReplaceCounts countChanges(const ImportPlan& plan, const FolderBefore& before);

// Makes the nine files of folder hold exactly the plan's people, each file in
// the CSV's order, as one batch; changedElsewhere when a file is no longer
// the one read into before. result.written is in catalogue order.
EditResult applyReplace(const std::filesystem::path& folder, const ImportPlan& plan, const FolderBefore& before);

}  // namespace sumetora::csv
