#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "store/edits/atomic_file.h"
#include "store/edits/edit_result.h"

namespace sumetora {

// A batch changes several kana files as one. Before the first of them
// changes, a journal in the data folder names each file, the temporary that
// holds its new content and the second name (backupPath) its old bytes get;
// it is flushed to disk, then each file is linked to its backup and the
// temporary renamed over it. Deleting the journal is the moment the batch is
// made; until then whoever comes next puts every backup back, which needs no
// new room on the disk.
inline constexpr std::string_view kJournalName = ".sumetora-batch";

struct JournalEntry {
    std::filesystem::path target;     // the file changed, absolute
    std::filesystem::path temporary;  // its new content, beside it
    std::filesystem::path backup;     // backupPath(target)

    bool operator==(const JournalEntry&) const = default;
};

std::filesystem::path journalPath(const std::filesystem::path& folder);

// Writes the journal of folder and flushes it and the folder.
WriteStatus writeJournal(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                         const ReplaceCalls& calls);

// Puts every file of the journal back as it was before the batch, removes
// the temporaries and then the journal: done, or leftUnfinished naming the
// files that could not be put back (the journal then stays for another try).
EditResult rollBack(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                    const ReplaceCalls& calls);

// Rolls back the batch whose journal a killed program left in folder, when
// there is one; call it holding the locks of the folder and of its files.
// Only entries that name a kana file of the folder, with the names a batch
// gives its temporary and backup, are followed.
EditResult rollBackLeftBatch(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& targets,
                             const ReplaceCalls& calls);

}  // namespace sumetora
