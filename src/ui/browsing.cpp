#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "search/record_field.h"
#include "store/loadnames.h"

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
    controls_.listBox(ControlId::namesList).clear();
    controls_.listBox(ControlId::namesList).addItems(loadnames(kanaPath(fname_)));
    n_ = 1;
    picked_.reset();
}

// Emptied boxes show nobody, so nobody is left for Overwrite to replace.
void Form1::clearBoxes()
{
    tclear(controls_);
    shown_.reset();
    showHistoryItems();
}

void Form1::onKanaButton(const KanaFile& file)
{
    applyControlStates(controls_, ControlEvent::kanaButton);
    fname_ = std::u16string(file.fileName);
    refillList1();
    clearBoxes();
}

// Entry i of List1 was made from record i + 1, so that record is the one
// shown and the one n names, even when other records carry the same name.
// The bytes read are what the editing commands later check the file against.
void Form1::onList1Click()
{
    clearBoxes();
    services_.repaint();
    applyControlStates(controls_, ControlEvent::list1Click);
    const RecordNumber record = controls_.listBox(ControlId::namesList).selectedIndex() + 1;
    picked_ = SeenRecord{fname_, record,
                         listedRecord(fname_, record, controls_.listBox(ControlId::namesList).selectedText())};
    if (picked_->bytes) {
        showperson(controls_, decodeRecord(*picked_->bytes), YearText::trimmed);
        n_ = record;
        noteShown(*picked_);
    }
    showage(controls_);
}

}  // namespace sumetora::ui
