#include <filesystem>
#include <variant>

#include "control_states.h"
#include "form1.h"
#include "messages.h"
#include "person_display.h"
#include "store/makeline.h"
#include "store/rewritefile.h"

namespace sumetora::ui {

namespace {

FieldTexts boxTexts(WindowControls& controls)
{
    FieldTexts texts;
    for (const FieldSpec& fieldSpec : kFields)
        texts[static_cast<std::size_t>(fieldSpec.id)] = controls.fieldBox(fieldSpec.id).text();
    return texts;
}

// Writes record n in place. A record beyond the one after the last would
// leave a gap of zero bytes in the file, so it is refused like a failed write.
bool writeRecord(std::u16string_view fname, RecordNumber n, const std::string& line)
{
    const auto path = kanaPath(fname);
    PersonFile file(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!file.isOpen() || error || n < 1 || static_cast<std::uintmax_t>(n - 1) * kRecordSize > size)
        return false;
    return file.writeBytes(n, line + "\r\n");
}

}  // namespace

void Form1::onNew()
{
    tclear(controls_);
    applyControlStates(controls_, ControlEvent::newEntry);
}

void Form1::onRegister()
{
    // After the selected person, or first in the file when nobody is selected.
    const std::int64_t after = controls_.List1.selectedIndex() + 1;
    const auto line = composeLine();
    if (!line)
        return;
    finishSave(rewritefile(kanaPath(fname_), InsertAfter{after, *line}), ControlEvent::registerSaved, true);
}

void Form1::onOverwrite()
{
    const auto line = composeLine();
    if (!line)
        return;
    if (services_.message(kOverwriteQuestion, kOverwriteTitle, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    // Exactly empty: a name of spaces is stored like any other.
    if (controls_.namae.text().empty()) {
        services_.message(kNoName, kProgramTitle, MessageButtons::ok);
        return;
    }
    finishSave(writeRecord(fname_, n_, *line), ControlEvent::overwriteWritten, false);
}

void Form1::onDelete()
{
    const int index = controls_.List1.selectedIndex();
    // The first person of a file cannot be deleted; with nothing selected
    // there is nobody to delete.
    if (index < 1) {
        services_.beep();
        return;
    }
    const std::u16string question = std::u16string(trim(controls_.List1.selectedText())) + std::u16string(kDeleteQuestionEnd);
    const bool confirmed = services_.message(question, kDeleteTitle, MessageButtons::yesNo) == MessageAnswer::yes;
    if (confirmed && !rewritefile(kanaPath(fname_), DropLine{index + 1})) {
        reportWriteFailure();
        return;
    }
    applyControlStates(controls_, ControlEvent::deleteAnswered);
    relistAfterEdit(confirmed);
}

// The record line of the boxes, or nothing once the user has been told which
// field cannot be stored.
std::optional<std::string> Form1::composeLine()
{
    auto line = makeline(boxTexts(controls_));
    if (const auto* refusal = std::get_if<Refusal>(&line)) {
        services_.message(refusal->message, kErrorTitle, MessageButtons::ok);
        return std::nullopt;
    }
    return std::get<std::string>(std::move(line));
}

// A saved entry is announced with a beep and the file listed again; after a
// failed write only the message appears.
void Form1::finishSave(bool written, ControlEvent event, bool lockList1)
{
    if (!written) {
        reportWriteFailure();
        return;
    }
    services_.beep();
    applyControlStates(controls_, event);
    relistAfterEdit(lockList1);
}

// Nothing was changed: the boxes, the list and the buttons stay for another try.
void Form1::reportWriteFailure()
{
    services_.message(cannotWrite(fname_), kErrorTitle, MessageButtons::ok);
}

// Register and a confirmed Delete keep List1 from being clicked while it is
// refilled from the rewritten file.
void Form1::relistAfterEdit(bool lockList1)
{
    if (lockList1)
        controls_.List1.setEnabled(false);
    refillList1();
    tclear(controls_);
    controls_.List1.setEnabled(true);
}

}  // namespace sumetora::ui
