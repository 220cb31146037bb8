#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "store/edits/atomic_file.h"
#include "store/edits/content_fingerprint.h"
#include "store/edits/edit_result.h"

namespace sumetora {

// One file's part of a batch: its new content is the first `keep` bytes of
// the file as it is now (all of them when nullopt), then `add`.
struct FileChange {
    std::filesystem::path path;  // a kana file of the batch's folder
    std::optional<std::uint64_t> keep;
    std::string_view add;                    // whole records
    std::optional<FileIdentity> expected{};  // when set, changedElsewhere unless the file is still that one
    // when set, changedElsewhere unless the file holds exactly these bytes
    std::optional<ContentFingerprint> expectedContent{};
};

// Changes kana files of one folder as one: afterwards every file holds its
// new content, or every file its old bytes, also when the program is killed
// part way (batch_journal.h says how). Every file passes guardFiles before
// any is written, then none may grow past kMostRecords. The new content is
// written into a temporary beside each file, so a full disk stops the batch
// before anything changed; putting the old bytes back needs no room. When
// even that fails, leftUnfinished names the files that hold the batch, and
// the next edit, batch or start in the folder puts them back.
EditResult changeFiles(std::span<const FileChange> changes, const ReplaceCalls& calls = {});

}  // namespace sumetora
