#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "search/record_field.h"
#include "store/reading/loadnames.h"

namespace sumetora::ui {

namespace {

// The bytes of record `record` of the file when it still carries the listed
// name. A file changed since it was listed may hold someone else there, or
// nobody: a read past the end gives zero bytes, whose empty name would match
// a blank entry.
std::optional<std::string> listedRecord(std::u16string_view fname, RecordNumber record, std::u16string_view entry)
{
    PersonFile file(kanaPath(fname));
    std::string bytes = file.readBytes(record).bytes;
    if (bytes.find_first_not_of('\0') == std::string::npos)
        return std::nullopt;
    if (trimmedName(bytes) != trim(entry))
        return std::nullopt;
    return bytes;
}

}  // namespace

void Form1::refillList1()
{
    ListedNames listed = listNames(kanaPath(fname_));
    controls_.listBox(ControlId::namesList).clear();
    controls_.listBox(ControlId::namesList).addItems(listed.names);
    list1File_ = listed.file;
    forgetPick();
}

// A save of one record changes one entry: List1 takes that change alone,
// as reading the file again would, when it lists the file as the save found
// it. False, changing nothing, when it does not.
bool Form1::followInList1(const ChangedRecord& change)
{
    ListBox& list1 = controls_.listBox(ControlId::namesList);
    const int entry = static_cast<int>(change.record.n) - 1;
    const int last = change.kind == ChangedRecord::Kind::inserted ? list1.count() : list1.count() - 1;
    if (!list1Lists(change.fileBefore) || entry < 0 || entry > last)
        return false;
    switch (change.kind) {
    case ChangedRecord::Kind::inserted:
        list1.insertAt(entry, listedName(change.record.bytes));
        break;
    case ChangedRecord::Kind::dropped:
        list1.removeAt(entry);
        break;
    case ChangedRecord::Kind::rewritten:
        list1.replaceAt(entry, listedName(change.record.bytes));
        break;
    }
    list1.clearSelection();
    list1File_ = change.fileAfter;
    forgetPick();
    return true;
}

// Whether List1 lists that file, entry i the name of record i + 1: it
// listed it, unchanged since, and left out no record.
bool Form1::list1Lists(const FileIdentity& file) const
{
    const auto entries = static_cast<std::uint64_t>(controls_.listBox(ControlId::namesList).count());
    return file != FileIdentity{} && file == list1File_ && file.size == entries * kRecordSize;
}

// List1 listed again leaves nobody picked in it.
void Form1::forgetPick()
{
    n_ = 1;
    picked_.reset();
}

// Emptied boxes show nobody, so nobody is left for Overwrite or Delete to
// act on, and hold no typing to keep.
void Form1::clearBoxes()
{
    tclear(controls_);
    shown_.reset();
    kept_.reset();
    groupToOpen_.reset();
    openedEntry_.reset();
    showHistoryItems();
}

void Form1::showPerson(RecordNumber record, const std::string& bytes, YearText years)
{
    const PersonRecord person = decodeRecord(bytes);
    showperson(controls_, person, years);
    showage(controls_);
    n_ = record;
    shown_ = ShownPerson{{fname_, record, bytes}, shownTexts(person, years)};
}

void Form1::onKanaButton(const KanaFile& file)
{
    leaveEraList();
    applyControlStates(controls_, ControlEvent::kanaButton);
    if (openGroupKeepingTyping(file))
        return;
    fname_ = std::u16string(file.fileName);
    refillList1();
    clearBoxes();
}

// Entry i of List1 was made from record i + 1, so that record is the one
// shown and the one n names, even when other records carry the same name.
// The bytes read are what the editing commands later check the file against.
void Form1::onList1Click()
{
    if (kept_) {
        pickKeepingTyping();
        return;
    }
    clearBoxes();
    services_.repaint();
    applyControlStates(controls_, ControlEvent::list1Click);
    const RecordNumber record = controls_.listBox(ControlId::namesList).selectedIndex() + 1;
    picked_ = SeenRecord{fname_, record,
                         listedRecord(fname_, record, controls_.listBox(ControlId::namesList).selectedText())};
    if (picked_->bytes) {
        showPerson(record, *picked_->bytes, YearText::trimmed);
        noteShown();
    } else {
        showage(controls_);
    }
}

// With typing kept, a click picks the entry Register inserts after and leaves
// the boxes alone; the person the typing was made over becomes the one
// Overwrite replaces, as the file holds them now.
void Form1::pickKeepingTyping()
{
    const ListBox& list1 = controls_.listBox(ControlId::namesList);
    const RecordNumber record = list1.selectedIndex() + 1;
    picked_ = SeenRecord{fname_, record, listedRecord(fname_, record, list1.selectedText())};
    shown_.reset();
    const bool typedOver = picked_->bytes && kept_->isOver(fname_, trim(list1.selectedText()));
    if (typedOver) {
        n_ = record;
        shown_ = ShownPerson{*picked_, shownTexts(decodeRecord(*picked_->bytes), YearText::trimmed)};
    }
    applyControlStates(controls_, typedOver ? ControlEvent::typedOverPicked : ControlEvent::typingKept);
}

}  // namespace sumetora::ui
