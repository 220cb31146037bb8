#include "undo_history.h"

#include "store/format/kana_catalogue.h"

namespace sumetora::ui {

namespace {

struct Reverse {
    const SavedEdit& edit;

    TakenBack done(EditResult result, auto change) const
    {
        if (result.status != EditStatus::done)
            return {std::move(result), std::nullopt};
        return {std::move(result), SavedEdit{edit.fname, std::move(change)}};
    }

    TakenBack operator()(const RegisteredRecord& registered) const
    {
        EditResult result = dropRecord(kanaPath(edit.fname), registered.inserted);
        const auto before = result.before;
        return done(std::move(result), DeletedRecord{registered.inserted, before});
    }

    TakenBack operator()(const OverwrittenRecord& overwritten) const
    {
        return done(overwriteRecord(kanaPath(edit.fname), overwritten.written, overwritten.previous),
                    OverwrittenRecord{{overwritten.written.n, overwritten.previous}, overwritten.written.bytes});
    }

    TakenBack operator()(const DeletedRecord& deleted) const
    {
        const InsertPlace place =
            deleted.before ? InsertPlace{deleted.before->n, deleted.before->bytes} : InsertPlace{0, std::nullopt};
        EditResult result =
            insertRecord(kanaPath(edit.fname), place, std::string_view(deleted.deleted.bytes).substr(0, kLineSize));
        const auto inserted = result.inserted;
        return done(std::move(result), RegisteredRecord{inserted.value_or(RecordSnapshot{})});
    }

    TakenBack operator()(const ImportedRecords& imported) const
    {
        const AppendResult result = removeAppendedRecords(imported.files);
        return done({.status = result.status, .firstDamaged = result.firstDamaged}, RemovedImport{imported.files});
    }

    TakenBack operator()(const RemovedImport& removed) const
    {
        std::vector<FileAppend> appends;
        for (const AppendedRecords& file : removed.files)
            appends.push_back({file.path, file.records});
        const AppendResult result = appendRecords(appends);
        ImportedRecords again{removed.files};
        if (result.status == EditStatus::done)
            for (std::size_t i = 0; i < again.files.size(); ++i)
                again.files[i].sizeBefore = result.sizesBefore[i];
        return done({.status = result.status, .firstDamaged = result.firstDamaged}, std::move(again));
    }
};

}  // namespace

TakenBack takeBack(const SavedEdit& edit) { return std::visit(Reverse{edit}, edit.change); }

}  // namespace sumetora::ui
