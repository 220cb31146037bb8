#pragma once

#include <optional>
#include <string>
#include <variant>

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

struct SavedEdit {
    std::u16string fname;
    std::variant<RegisteredRecord, OverwrittenRecord, DeletedRecord> change;
};

// Takes the save back through the same lock and checks as a save: drops a
// registered record, writes an overwritten record's previous bytes back, or
// puts a deleted record back after the one it followed.
EditResult undo(const SavedEdit& edit);

}  // namespace sumetora::ui
