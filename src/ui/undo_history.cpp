#include "undo_history.h"

#include "store/format/kana_catalogue.h"
#include "store/format/utf8.h"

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
        return insertRecord(path, place, deleted.deleted.bytes);
    }

    EditResult operator()(const ImportedRecords& imported) const { return removeAppendedRecords(imported.files); }
};

}  // namespace

EditResult undo(const SavedEdit& edit) { return std::visit(Undo{kanaPath(edit.fname)}, edit.change); }

std::u16string fileAtFault(const SavedEdit& edit, const EditResult& refusal)
{
    const auto* imported = std::get_if<ImportedRecords>(&edit.change);
    if (!imported || refusal.file >= imported->files.size())
        return edit.fname;
    return fromUtf8(imported->files[refusal.file].path.filename().string());
}

}  // namespace sumetora::ui
