/*
 * Turns appends, and their undoing, into FileChange lists for changeFiles, which applies each list
 * as one batch.
 */
#include "store/edits/append_records.h"

#include <stdexcept>
#include <vector>

#include "store/edits/file_batch.h"

namespace sumetora {

EditResult appendRecords(std::span<const FileAppend> files)
{
    std::vector<FileChange> changes;
    for (const FileAppend& file : files) {
        // A length that is not a multiple of kRecordSize throws before changeFiles runs, so no
        // file of the batch changes.
        if (file.records.size() % kRecordSize != 0)
            throw std::invalid_argument("records to append must be whole records");
        changes.push_back({file.path, std::nullopt, file.records});
    }
    return changeFiles(changes);
}

EditResult removeAppendedRecords(std::span<const AppendedRecords> appended)
{
    std::vector<FileChange> changes;
    for (const AppendedRecords& file : appended)
        changes.push_back({file.path, file.written.sizeBefore, {}, file.written.after});
    return changeFiles(changes);
}

}  // namespace sumetora
