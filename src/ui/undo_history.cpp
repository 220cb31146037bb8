#include "undo_history.h"

#include "store/format/kana_catalogue.h"

namespace sumetora::ui {

namespace {

struct Undo {
    std::filesystem::path path;

    EditResult operator()(const RegisteredRecord& registered) const { return dropRecord(path, registered.inserted); }

    EditResult operator()(const OverwrittenRecord& overwritten) const
    {
        return overwriteRecord(path, overwritten.written, overwritten.previous);
    }

    EditResult operator()(const DeletedRecord& deleted) const
    {
        const InsertPlace place =
            deleted.before ? InsertPlace{deleted.before->n, deleted.before->bytes} : InsertPlace{0, std::nullopt};
        return insertRecord(path, place, std::string_view(deleted.deleted.bytes).substr(0, kLineSize));
    }

    EditResult operator()(const ImportedRecords& imported) const
    {
        const AppendResult result = removeAppendedRecords(imported.files);
        return {.status = result.status, .firstDamaged = result.firstDamaged};
    }
};

}  // namespace

EditResult undo(const SavedEdit& edit) { return std::visit(Undo{kanaPath(edit.fname)}, edit.change); }

}  // namespace sumetora::ui
