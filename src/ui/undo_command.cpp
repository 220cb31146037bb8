#include <variant>

#include "control_states.h"
#include "csv_messages.h"
#include "form1.h"
#include "messages.h"
#include "search/record_field.h"

namespace sumetora::ui {

namespace {

// The save as the status line names it once taken back: 「織田信長」の登録.
std::u16string savedWords(const SavedEdit& edit)
{
    if (const auto* registered = std::get_if<RegisteredRecord>(&edit.change))
        return savedPerson(trimmedName(registered->inserted.bytes), controlRow(ControlId::registerButton).caption);
    if (const auto* overwritten = std::get_if<OverwrittenRecord>(&edit.change))
        return savedPerson(trimmedName(overwritten->written.bytes), kOverwriteTitle);
    if (const auto* deleted = std::get_if<DeletedRecord>(&edit.change))
        return savedPerson(trimmedName(deleted->deleted.bytes), kDeleteTitle);
    return importedPeople(std::get<ImportedRecords>(edit.change).people);
}

}  // namespace

void Form1::remember(SavedEdit edit)
{
    history_.push_back(std::move(edit));
    controls_.menuItem(ControlId::undoItem).setEnabled(true);
}

// The latest save is taken back, whichever file is current now; the window
// then lists that file, as after a save, but boxes that hold typing keep it.
// An entry whose record the file no longer holds as this window left it
// cannot be taken back and is dropped; after any other refusal it stays for
// another try.
void Form1::onUndo()
{
    if (history_.empty())
        return;
    const SavedEdit edit = history_.back();
    const auto typing = typingInBoxes();
    const EditResult result = undo(edit);
    const bool settled = result.status == EditStatus::done || result.status == EditStatus::changedElsewhere;
    if (settled) {
        history_.pop_back();
        fname_ = edit.fname;
    }
    if (const auto* overwritten = std::get_if<OverwrittenRecord>(&edit.change);
        overwritten && result.status == EditStatus::done) {
        // The result and the person seen are found again as they were before.
        followOverwrite(edit.fname, overwritten->written, {overwritten->written.n, overwritten->previous});
        people_.rewritten(edit.fname, overwritten->written, overwritten->previous);
    }
    controls_.menuItem(ControlId::undoItem).setEnabled(!history_.empty());
    if (result.status == EditStatus::done)
        status_.tell(undoneNews(savedWords(edit)));
    if (result.status == EditStatus::done && typing) {
        services_.beep();
        relistAfterEdit(true, false);
        keepTyping(*typing);
        return;
    }
    finishEdit(result, fileAtFault(edit, result), ControlEvent::undone, true, {typing, kPickAgain});
}

}  // namespace sumetora::ui
