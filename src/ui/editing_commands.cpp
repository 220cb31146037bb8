#include <variant>

#include "control_states.h"
#include "form1.h"
#include "messages.h"
#include "person_display.h"
#include "store/makeline.h"

namespace sumetora::ui {

namespace {

FieldTexts boxTexts(WindowControls& controls)
{
    FieldTexts texts;
    for (const FieldSpec& fieldSpec : kFields)
        texts[static_cast<std::size_t>(fieldSpec.id)] = controls.fieldBox(fieldSpec.id).text();
    return texts;
}

std::u16string refusalMessage(const EditResult& result, std::u16string_view file)
{
    switch (result.status) {
    case EditStatus::busy:
        return folderBusy(file);
    case EditStatus::changedElsewhere:
        return changedElsewhere(file);
    case EditStatus::damaged:
        return damagedFile(file, result.firstDamaged);
    case EditStatus::sharedByLinks:
        return sharedByLinks(file);
    case EditStatus::done:
    case EditStatus::cannotWrite:
        break;
    }
    return cannotWrite(file);
}

}  // namespace

void Form1::onNew()
{
    clearBoxes();
    applyControlStates(controls_, ControlEvent::newEntry);
}

void Form1::onRegister()
{
    const auto line = composeLine();
    if (!line)
        return;
    const auto place = registerPlace();
    const EditResult result =
        place ? insertRecord(kanaPath(fname_), *place, *line) : EditResult{EditStatus::changedElsewhere};
    if (result.status == EditStatus::done)
        remember({fname_, RegisteredRecord{*result.inserted}});
    finishEdit(result, fname_, ControlEvent::registerSaved, true);
}

void Form1::onOverwrite()
{
    const auto line = composeLine();
    if (!line)
        return;
    const auto target = overwriteTarget();
    if (!target) {
        services_.message(noPersonShown(kOverwriteTitle), kErrorTitle, MessageButtons::ok);
        return;
    }
    if (services_.message(kOverwriteQuestion, kOverwriteTitle, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    // Exactly empty: a name of spaces is stored like any other.
    if (controls_.textBox(ControlId::nameBox).text().empty()) {
        services_.message(kNoName, kProgramTitle, MessageButtons::ok);
        return;
    }
    const RecordSnapshot written{target->n, *line + "\r\n"};
    const EditResult result = overwriteRecord(kanaPath(fname_), *target, written.bytes);
    if (result.status == EditStatus::done) {
        remember({fname_, OverwrittenRecord{written, target->bytes}});
        people_.rewritten(fname_, *target, written.bytes);
    }
    finishEdit(result, fname_, ControlEvent::overwriteWritten, false);
}

void Form1::onDelete()
{
    const int index = controls_.listBox(ControlId::namesList).selectedIndex();
    // The first person of a file cannot be deleted; with nothing selected
    // there is nobody to delete.
    if (index < 1) {
        services_.beep();
        return;
    }
    const auto target = deleteTarget(index);
    if (!target) {
        services_.message(noPersonShown(kDeleteTitle), kErrorTitle, MessageButtons::ok);
        return;
    }
    const std::u16string question = std::u16string(trim(controls_.listBox(ControlId::namesList).selectedText())) +
                                    std::u16string(kDeleteQuestionEnd);
    if (services_.message(question, kDeleteTitle, MessageButtons::yesNo) != MessageAnswer::yes) {
        applyControlStates(controls_, ControlEvent::deleteAnswered);
        relistAfterEdit(false);
        return;
    }
    const EditResult result = dropRecord(kanaPath(fname_), *target);
    if (result.status == EditStatus::done)
        remember({fname_, DeletedRecord{*target, result.before}});
    finishEdit(result, fname_, ControlEvent::deleteAnswered, true);
}

// The record line of the boxes, or nothing once the user has been told which
// field cannot be stored.
std::optional<std::string> Form1::composeLine()
{
    auto line = makeline(boxTexts(controls_));
    if (const auto* refusal = std::get_if<Refusal>(&line)) {
        services_.message(fieldRefusal(*refusal), kErrorTitle, MessageButtons::ok);
        return std::nullopt;
    }
    return std::get<std::string>(std::move(line));
}

// After the picked person, or first in the file when nobody is selected;
// nothing when the click on that person found the file changed.
std::optional<InsertPlace> Form1::registerPlace() const
{
    const int index = controls_.listBox(ControlId::namesList).selectedIndex();
    if (index < 0)
        return InsertPlace{0, std::nullopt};
    // A search has made another file current: the selection in the hidden
    // List1 names no record of it, and its number alone gives the place.
    if (picked_ && picked_->fname != fname_)
        return InsertPlace{index + 1, std::nullopt};
    if (!picked_ || !picked_->bytes)
        return std::nullopt;
    return InsertPlace{picked_->n, picked_->bytes};
}

// Only the person shown; never one shown before the boxes were emptied.
std::optional<RecordSnapshot> Form1::overwriteTarget() const
{
    return shown_ && shown_->fname == fname_ ? shown_->snapshot() : std::nullopt;
}

std::optional<RecordSnapshot> Form1::deleteTarget(int selectedIndex) const
{
    if (!picked_ || picked_->fname != fname_ || picked_->n != selectedIndex + 1)
        return std::nullopt;
    return picked_->snapshot();
}

// A save is announced with a beep and the file listed again. When the file
// was changed elsewhere, the list is read again but the typing stays in the
// boxes; any other refusal leaves everything as it was, for another try.
void Form1::finishEdit(const EditResult& result, std::u16string_view file, ControlEvent event, bool lockList1)
{
    if (result.status == EditStatus::done) {
        services_.beep();
        applyControlStates(controls_, event);
        relistAfterEdit(lockList1);
        return;
    }
    services_.message(refusalMessage(result, file), kErrorTitle, MessageButtons::ok);
    if (result.status == EditStatus::changedElsewhere) {
        applyControlStates(controls_, ControlEvent::editRefused);
        refillList1();
        shown_.reset();  // what the boxes hold is no longer that record
        showHistoryItems();
    }
}

// Register and a confirmed Delete keep List1 from being clicked while it is
// refilled from the rewritten file.
void Form1::relistAfterEdit(bool lockList1)
{
    if (lockList1)
        controls_.listBox(ControlId::namesList).setEnabled(false);
    refillList1();
    clearBoxes();
    controls_.listBox(ControlId::namesList).setEnabled(true);
}

}  // namespace sumetora::ui
