/*
 * Takes back a saved edit by applying its inverse to the files, and builds the edit that would
 * take that back in turn. Reverse handles each kind: a registration is dropped, an overwrite
 * rewritten with the previous bytes, a deletion inserted again, an import removed or appended
 * again, and replaced files swapped back. A reverse exists only when the file edit is done;
 * fileAtFault and changesWholeFiles tell the caller which file a refusal names and whether whole
 * files change.
 */
#include "undo_history.h"

#include "csv/whole_file.h"
#include "store/edits/file_batch.h"
#include "store/format/kana_catalogue.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

namespace {

struct Reverse {
    const SavedEdit& edit;

    TakenBack done(EditResult result, auto change) const
    {
        // Anything but done yields no reverse, so nothing moves to the other list.
        if (result.status != EditStatus::done)
            return {std::move(result), std::nullopt};
        return {std::move(result), SavedEdit{edit.fname, std::move(change)}};
    }

    TakenBack operator()(const RegisteredRecord& registered) const
    {
        EditResult result = dropRecord(kanaPath(edit.fname), registered.inserted);
        // Copied first, because the order in which done's arguments are evaluated is unspecified.
        const auto before = result.before;
        return done(std::move(result), DeletedRecord{registered.inserted, before});
    }

    TakenBack operator()(const OverwrittenRecord& overwritten) const
    {
        // The reverse swaps the bytes, so a redo writes them again over the previous ones.
        return done(overwriteRecord(kanaPath(edit.fname), overwritten.written, overwritten.previous),
                    OverwrittenRecord{{overwritten.written.n, overwritten.previous}, overwritten.written.bytes});
    }

    TakenBack operator()(const DeletedRecord& deleted) const
    {
        const InsertPlace place =
            deleted.before ? InsertPlace{deleted.before->n, deleted.before->bytes} : InsertPlace{0, std::nullopt};
        EditResult result = insertRecord(kanaPath(edit.fname), place, deleted.deleted.bytes);
        const auto inserted = result.inserted;
        return done(std::move(result), RegisteredRecord{inserted.value_or(RecordSnapshot{})});
    }

    TakenBack operator()(const ImportedRecords& imported) const
    {
        return done(removeAppendedRecords(imported.files), RemovedImport{imported});
    }

    TakenBack operator()(const RemovedImport& removed) const
    {
        const ImportedRecords& was = removed.import;
        std::vector<FileAppend> appends;
        // records needs an entry for each file, paired by index.
        for (std::size_t i = 0; i < was.files.size(); ++i)
            appends.push_back({was.files[i].path, was.records[i]});
        EditResult result = appendRecords(appends);
        ImportedRecords again = was;
        // The redo records where these appends wrote, so the next undo removes exactly them.
        if (result.status == EditStatus::done)
            for (std::size_t i = 0; i < again.files.size(); ++i)
                again.files[i].written = result.written[i];
        return done(std::move(result), std::move(again));
    }

    // The bytes read here become the redo's; the batch checks, under its
    // lock, that the file still holds what the replace wrote.
    TakenBack operator()(const ReplacedFiles& replaced) const
    {
        std::vector<FileChange> changes;
        ReplacedFiles again{{}, replaced.counts, replaced.kind};
        bool readAsChecked = true;
        for (const SwappedFile& file : replaced.files) {
            // An unreadable file reads as empty.
            std::string now = csv::readWholeFile(file.path).value_or(std::string());
            readAsChecked = readAsChecked && contentFingerprintOf(now) == file.holds;
            changes.push_back({file.path, 0, file.putBack, std::nullopt, file.holds});
            // For a redo: put back what the files hold now, expecting what this undo writes.
            again.files.push_back({file.path, std::move(now), contentFingerprintOf(file.putBack)});
        }
        EditResult result = changeFiles(changes);
        // A file changed between the read and the lock back to what the
        // replace wrote: what it held is not known, so there is no redo.
        if (!readAsChecked && result.status == EditStatus::done)
            return {std::move(result), std::nullopt};
        return done(std::move(result), std::move(again));
    }
};

const std::filesystem::path* batchFile(const SavedEdit& edit, std::size_t index)
{
    // An undone import keeps the import it removed, so both give the same file list.
    const auto* imported = std::get_if<ImportedRecords>(&edit.change);
    if (const auto* removed = std::get_if<RemovedImport>(&edit.change))
        imported = &removed->import;
    if (imported && index < imported->files.size())
        return &imported->files[index].path;
    if (const auto* replaced = std::get_if<ReplacedFiles>(&edit.change); replaced && index < replaced->files.size())
        return &replaced->files[index].path;
    return nullptr;
}

}  // namespace

TakenBack takeBack(const SavedEdit& edit) { return std::visit(Reverse{edit}, edit.change); }

std::u16string fileAtFault(const SavedEdit& edit, const EditResult& refusal)
{
    const std::filesystem::path* file = batchFile(edit, refusal.file);
    // A batch refusal names the file at its index; any other, or an index out of range, names
    // edit.fname.
    return file ? fromUtf8(file->filename().string()) : edit.fname;
}

bool changesWholeFiles(const SavedEdit& edit)
{
    return std::holds_alternative<ImportedRecords>(edit.change) || std::holds_alternative<RemovedImport>(edit.change) ||
           std::holds_alternative<ReplacedFiles>(edit.change);
}

}  // namespace sumetora::ui
