#include <algorithm>
#include <variant>

#include "control_states.h"
#include "form1.h"
#include "messages.h"
#include "person_display.h"
#include "search/record_field.h"
#include "search/routereading.h"
#include "store/format/makeline.h"

namespace sumetora::ui {

namespace {

// The fields whose text is still the one shown: written back byte for byte.
KeptFields untouchedFields(const FieldTexts& typed, const FieldTexts& shown)
{
    KeptFields untouched;
    for (std::size_t field = 0; field < kFieldCount; ++field)
        untouched[field] = typed[field] == shown[field];
    return untouched;
}

}  // namespace

void Form1::onNew()
{
    clearBoxes();
    applyControlStates(controls_, ControlEvent::newEntry);
}

void Form1::onRegister()
{
    const auto line = composeLine(nullptr);
    if (!line || refuseOtherGroup())
        return;
    const std::u16string_view command = controls_.button(ControlId::registerButton).caption();
    if (!agreesToOddValues(oddValues(fieldTexts(controls_)), command) || !agreesToNamesake(*line, command))
        return;
    const auto place = registerPlace();
    const EditResult result =
        place ? insertRecord(kanaPath(fname_), *place, recordOf(*line)) : EditResult{EditStatus::changedElsewhere};
    std::optional<ChangedRecord> change;
    if (result.status == EditStatus::done) {
        remember({fname_, RegisteredRecord{*result.inserted}});
        status_.tell(registeredNews(trimmedName(result.inserted->bytes), groupName(fname_)));
        change = ChangedRecord{ChangedRecord::Kind::inserted, *result.inserted, result.fileBefore, result.fileAfter};
    }
    finishEdit(result, fname_, ControlEvent::registerSaved, true, {KeptTyping{fname_, std::nullopt}, kRegisterAgain},
               change);
}

void Form1::onOverwrite()
{
    const ShownPerson* const target = overwriteTarget();
    const auto line = composeLine(target);
    if (!line)
        return;
    if (!target) {
        services_.message(noPersonShown(kOverwriteTitle), kErrorTitle, MessageButtons::ok);
        return;
    }
    // Odd values the user typed are asked about in the same question.
    const FieldTexts typed = fieldTexts(controls_);
    const auto odd = oddValues(typed, ~untouchedFields(typed, target->texts));
    const std::u16string question =
        odd.empty() ? std::u16string(kOverwriteQuestion) : oddValuesQuestion(odd, kOverwriteTitle);
    if (services_.message(question, kOverwriteTitle, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    // Exactly empty: a name of spaces is stored like any other.
    if (controls_.textBox(ControlId::nameBox).text().empty()) {
        services_.message(kNoName, kProgramTitle, MessageButtons::ok);
        return;
    }
    // Copied before the edit's end resets what the window shows.
    const RecordSnapshot before = *target->record.snapshot();
    const RecordSnapshot written{before.n, recordOf(*line)};
    const EditResult result = overwriteRecord(kanaPath(fname_), before, written.bytes);
    std::optional<ChangedRecord> change;
    if (result.status == EditStatus::done) {
        remember({fname_, OverwrittenRecord{written, before.bytes}});
        followOverwrite(fname_, before, written);
        people_.rewritten(fname_, before, written.bytes);
        status_.tell(overwrittenNews(trimmedName(written.bytes)));
        change = ChangedRecord{ChangedRecord::Kind::rewritten, written, result.fileBefore, result.fileAfter};
    }
    finishEdit(result, fname_, ControlEvent::overwriteWritten, false,
               {KeptTyping{fname_, trimmedName(before.bytes)}, kOverwriteAgain}, change);
}

void Form1::onDelete()
{
    if (openedEntry_) {
        deleteOpenedResult(*openedEntry_);
        return;
    }
    const int index = controls_.listBox(ControlId::namesList).selectedIndex();
    // With nothing selected there is nobody to delete.
    if (index < 0) {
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
        relistAfterEdit(false, true);
        return;
    }
    const EditResult result = dropRecord(kanaPath(fname_), *target);
    std::optional<ChangedRecord> change;
    if (result.status == EditStatus::done) {
        remember({fname_, DeletedRecord{*target, result.before}});
        status_.tell(deletedNews(trimmedName(target->bytes)));
        change = ChangedRecord{ChangedRecord::Kind::dropped, *target, result.fileBefore, result.fileAfter};
    }
    finishEdit(result, fname_, ControlEvent::deleteAnswered, true, {std::nullopt, kPickAgain}, change);
}

// The person shown from the result list: record n of the current file, the
// entry removed from the list once the record is gone.
void Form1::deleteOpenedResult(int entry)
{
    const ShownPerson* shown = overwriteTarget();
    if (!shown) {
        services_.message(noPersonShown(kDeleteTitle), kErrorTitle, MessageButtons::ok);
        return;
    }
    const RecordSnapshot target = *shown->record.snapshot();
    const std::u16string question = trimmedName(target.bytes) + std::u16string(kDeleteQuestionEnd);
    if (services_.message(question, kDeleteTitle, MessageButtons::yesNo) != MessageAnswer::yes) {
        applyControlStates(controls_, ControlEvent::deleteAnswered);
        relistAfterEdit(false, true);
        return;
    }
    const EditResult result = dropRecord(kanaPath(fname_), target);
    std::optional<ChangedRecord> change;
    if (result.status == EditStatus::done) {
        remember({fname_, DeletedRecord{target, result.before}});
        status_.tell(deletedNews(trimmedName(target.bytes)));
        setResultAside(entry);
        change = ChangedRecord{ChangedRecord::Kind::dropped, target, result.fileBefore, result.fileAfter};
    }
    finishEdit(result, fname_, ControlEvent::deleteAnswered, true, {std::nullopt, kPickAgain}, change);
}

// A reading that routes to another kana file would be stored where the
// reading search never looks: the person is not registered here.
bool Form1::refuseOtherGroup()
{
    const std::u16string_view reading = trim(controls_.textBox(ControlId::readingBox).text());
    const auto open = std::ranges::find(kKanaFiles, fname_, &KanaFile::fileName);
    const PersonPlace place = placePerson(reading, open == kKanaFiles.end() ? nullptr : &*open);
    if (!place.otherGroup())
        return false;
    services_.message(wrongGroup(reading, groupName(place.routed->fileName)), kErrorTitle, MessageButtons::ok);
    groupToOpen_ = std::u16string(place.routed->fileName);
    return true;
}

// The record line of the boxes, or nothing once the user has been told which
// field cannot be stored. Written over a person, the fields whose text is
// still the one shown keep their stored bytes.
std::optional<std::string> Form1::composeLine(const ShownPerson* over)
{
    const FieldTexts typed = fieldTexts(controls_);
    auto line = over ? makeline(typed, *over->record.bytes, untouchedFields(typed, over->texts)) : makeline(typed);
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
const ShownPerson* Form1::overwriteTarget() const
{
    return shown_ && shown_->record.fname == fname_ ? &*shown_ : nullptr;
}

std::optional<RecordSnapshot> Form1::deleteTarget(int selectedIndex) const
{
    if (!picked_ || picked_->fname != fname_ || picked_->n != selectedIndex + 1)
        return std::nullopt;
    return picked_->snapshot();
}

// A save is announced with a beep (a deletion only by the name leaving the
// list) and the file listed again. When the file was changed elsewhere, the
// list is read again and the boxes stay as they are, keeping the typing for
// another try where there is some; any other refusal leaves everything as it
// was, for another try.
void Form1::finishEdit(const EditResult& result, std::u16string_view file, ControlEvent event, bool lockList1,
                       const AfterRefusal& refused, const std::optional<ChangedRecord>& change)
{
    if (result.status == EditStatus::done) {
        if (event != ControlEvent::deleteAnswered)
            services_.beep();
        applyControlStates(controls_, event);
        relistAfterEdit(lockList1, true, change);
        return;
    }
    const std::u16string refusal = event == ControlEvent::undone   ? undoRefusal(result, file, refused.wholeFiles)
                                   : event == ControlEvent::redone ? redoRefusal(result, file, refused.wholeFiles)
                                                                   : saveRefusal(result, file, refused.nextStep);
    services_.message(refusal, kErrorTitle, MessageButtons::ok);
    if (result.status != EditStatus::changedElsewhere)
        return;
    refillList1();
    // The message asks for the person to be picked again, in whichever list
    // is shown: a click on the entry still selected must count.
    controls_.listBox(ControlId::resultsList).clearSelection();
    if (refused.typing) {
        keepTyping(*refused.typing);
    } else {
        applyControlStates(controls_, ControlEvent::editRefused);
        shown_.reset();  // what the boxes hold is no longer that record
    }
    showHistoryItems();
}

// Register and a confirmed Delete keep List1 from being clicked while it is
// refilled from the rewritten file, or follows the one record changed.
void Form1::relistAfterEdit(bool lockList1, bool emptyBoxes, const std::optional<ChangedRecord>& change)
{
    if (lockList1)
        controls_.listBox(ControlId::namesList).setEnabled(false);
    if (!change || !followInList1(*change))
        refillList1();
    if (emptyBoxes)
        clearBoxes();
    controls_.listBox(ControlId::namesList).setEnabled(true);
}

// Typing worth keeping: boxes that hold something other than the person
// shown, as shown.
std::optional<KeptTyping> Form1::typingInBoxes() const
{
    if (kept_)
        return kept_;
    const FieldTexts typed = fieldTexts(controls_);
    if (shown_ && typed == shown_->texts)
        return std::nullopt;
    if (std::ranges::all_of(typed, [](const std::u16string& text) { return text.empty(); }))
        return std::nullopt;
    if (!shown_)
        return KeptTyping{fname_, std::nullopt};
    return KeptTyping{shown_->record.fname, trimmedName(*shown_->record.bytes)};
}

// The list was just read again, so no entry is picked and nobody shown.
void Form1::keepTyping(const KeptTyping& typing)
{
    kept_ = typing;
    shown_.reset();
    applyControlStates(controls_, ControlEvent::typingKept);
}

}  // namespace sumetora::ui
