#include <variant>

#include "control_states.h"
#include "csv_messages.h"
#include "form1.h"
#include "messages.h"
#include "search/record_field.h"

namespace sumetora::ui {

namespace {

// A save as the status line names it: 「織田信長」の登録.
std::u16string savedWords(const SavedEdit& edit)
{
    if (const auto* registered = std::get_if<RegisteredRecord>(&edit.change))
        return savedPerson(trimmedName(registered->inserted.bytes), controlRow(ControlId::registerButton).caption);
    if (const auto* overwritten = std::get_if<OverwrittenRecord>(&edit.change))
        return savedPerson(trimmedName(overwritten->written.bytes), kOverwriteTitle);
    if (const auto* deleted = std::get_if<DeletedRecord>(&edit.change))
        return savedPerson(trimmedName(deleted->deleted.bytes), kDeleteTitle);
    if (const auto* removed = std::get_if<RemovedImport>(&edit.change))
        return importedPeople(removed->import.kind, removed->import.people);
    if (const auto* replaced = std::get_if<ReplacedFiles>(&edit.change))
        return replacedPeople(replaced->kind, replaced->counts);
    const auto& imported = std::get<ImportedRecords>(edit.change);
    return importedPeople(imported.kind, imported.people);
}

}  // namespace

// A new save starts a new line of changes: what was undone before it can no
// longer be made again.
void Form1::remember(SavedEdit edit)
{
    history_.push_back(std::move(edit));
    undone_.clear();
    showUndoItems();
}

// A record an undo or a redo drops leaves the result list; one put back
// returns to its place there, if the list held it before it was deleted.
void Form1::followInResults(const SavedEdit& edit, const SavedEdit& reverse)
{
    if (const auto* registered = std::get_if<RegisteredRecord>(&edit.change))
        followDrop(edit.fname, registered->inserted);
    if (const auto* putBack = std::get_if<RegisteredRecord>(&reverse.change))
        followPutBack(edit.fname, putBack->inserted);
    if (std::holds_alternative<ReplacedFiles>(edit.change))
        followReplacedFiles();
}

void Form1::showUndoItems()
{
    controls_.menuItem(ControlId::undoItem).setEnabled(!history_.empty());
    controls_.menuItem(ControlId::redoItem).setEnabled(!undone_.empty());
}

void Form1::onUndo() { takeBackLatest(history_, undone_, ControlEvent::undone); }

void Form1::onRedo() { takeBackLatest(undone_, history_, ControlEvent::redone); }

// The latest change of `from` is taken back, whichever file is current now,
// and what takes it back in turn goes to `to`; the window then lists that
// file, as after a save, but boxes that hold typing keep it. A change whose
// record the file no longer holds as this window left it cannot be taken back
// and is dropped; after any other refusal it stays for another try.
void Form1::takeBackLatest(std::vector<SavedEdit>& from, std::vector<SavedEdit>& to, ControlEvent event)
{
    if (from.empty())
        return;
    const SavedEdit edit = from.back();
    const auto typing = typingInBoxes();
    TakenBack taken = takeBack(edit);
    const EditResult& result = taken.result;
    const bool settled = result.status == EditStatus::done || result.status == EditStatus::changedElsewhere;
    if (settled) {
        from.pop_back();
        fname_ = edit.fname;
    }
    if (taken.reverse) {
        followInResults(edit, *taken.reverse);
        to.push_back(std::move(*taken.reverse));
    }
    if (const auto* overwritten = std::get_if<OverwrittenRecord>(&edit.change);
        overwritten && result.status == EditStatus::done) {
        // The result and the person seen are found again as they were before.
        followOverwrite(edit.fname, overwritten->written, {overwritten->written.n, overwritten->previous});
        people_.rewritten(edit.fname, overwritten->written, overwritten->previous);
    }
    showUndoItems();
    // An undo names the save it took back; a redo the save it made again.
    if (result.status == EditStatus::done)
        status_.tell(event == ControlEvent::undone ? undoneNews(savedWords(edit)) : redoneNews(savedWords(to.back())));
    if (result.status == EditStatus::done && typing) {
        services_.beep();
        relistAfterEdit(true, false);
        keepTyping(*typing);
        return;
    }
    finishEdit(result, fileAtFault(edit, result), event, true, {typing, kPickAgain, changesWholeFiles(edit)});
}

}  // namespace sumetora::ui
