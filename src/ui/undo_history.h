#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/edits/append_records.h"
#include "store/edits/record_edits.h"

namespace sumetora::ui {

// What a save wrote, enough to take it back and to check that the file
// still holds what the save left there.
struct RegisteredRecord {
    RecordSnapshot inserted;
};
struct OverwrittenRecord {
    RecordSnapshot written;
    std::string previous;  // the record's bytes before the save
};
struct DeletedRecord {
    RecordSnapshot deleted;
    std::optional<RecordSnapshot> before;  // the record it followed
};

// An import: the files it added records to, taken back as one.
struct ImportedRecords {
    std::vector<AppendedRecords> files;
    std::int64_t people = 0;  // how 元に戻す names the import
};

struct SavedEdit {
    std::u16string fname;
    std::variant<RegisteredRecord, OverwrittenRecord, DeletedRecord, ImportedRecords> change;
};

// Takes the save back through the same lock and checks as a save: drops a
// registered record, writes an overwritten record's previous bytes back,
// puts a deleted record back after the one it followed, or cuts the records
// of an import off the end of every file it added to.
EditResult undo(const SavedEdit& edit);

// The kana file an undo's refusal is about: for an import, the file that
// stopped it.
std::u16string fileAtFault(const SavedEdit& edit, const EditResult& refusal);

}  // namespace sumetora::ui
