#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "csv/csv_replace.h"
#include "store/edits/append_records.h"
#include "store/edits/content_fingerprint.h"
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
    std::vector<std::string> records;  // what each file gained, whole records, for a redo
    std::int64_t people = 0;           // how 元に戻す names the import
    std::u16string_view kind;          // CSV or Excelブック, as 元に戻す names it
};
// An import taken back: the records to add at the end of each file again.
struct RemovedImport {
    ImportedRecords import;
};

// A file a replace changed: a replace cannot be taken back by cutting, so the
// bytes to put back are kept, and the fingerprint of what the file must hold
// for that, which is what the replace wrote.
struct SwappedFile {
    std::filesystem::path path;
    std::string putBack;
    ContentFingerprint holds;
};
// A replace, or its undo, which a redo takes back in turn the same way.
struct ReplacedFiles {
    std::vector<SwappedFile> files;
    csv::ReplaceCounts counts;  // how 元に戻す names the replace, both ways
    std::u16string_view kind;   // CSV or Excelブック
};

// A change to the files: a save, or an undo that a redo makes again.
struct SavedEdit {
    std::u16string fname;
    std::variant<RegisteredRecord, OverwrittenRecord, DeletedRecord, ImportedRecords, RemovedImport, ReplacedFiles>
        change;
};

// A change taken back, and once done the change that takes it back in turn:
// what a redo makes again, or an undo takes back again.
struct TakenBack {
    EditResult result;
    std::optional<SavedEdit> reverse;
};

// Takes the change back through the same lock and checks as a save: drops a
// registered record, writes an overwritten record's previous bytes back,
// puts a deleted record back after the one it followed, cuts the records of
// an import off the end of every file it added to, or adds them again, or
// puts back the files a replace changed, each while it still holds exactly
// what the replace wrote.
TakenBack takeBack(const SavedEdit& edit);

// The kana file an undo's refusal is about: for an import or a replace, the
// file that stopped it.
std::u16string fileAtFault(const SavedEdit& edit, const EditResult& refusal);

// Whether the change is of whole files (an import, a replace), not one person.
bool changesWholeFiles(const SavedEdit& edit);

}  // namespace sumetora::ui
