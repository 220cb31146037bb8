#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "store/loadnames.h"

namespace sumetora::ui {

namespace {

// Record `record` of the file when it still carries the listed name. A file
// changed since it was listed may hold someone else there, or nobody: a read
// past the end gives zero bytes, whose empty name would match a blank entry.
std::optional<PersonRecord> listedPerson(std::u16string_view fname, RecordNumber record, std::u16string_view entry)
{
    PersonFile file(kanaPath(fname));
    const std::string bytes = file.readBytes(record);
    if (bytes.find_first_not_of('\0') == std::string::npos)
        return std::nullopt;
    PersonRecord person = decodeRecord(bytes);
    if (trim(person[FieldId::namae]) != trim(entry))
        return std::nullopt;
    return person;
}

}  // namespace

void Form1::refillList1()
{
    controls_.List1.clear();
    controls_.List1.addItems(loadnames(kanaPath(fname_)));
    n_ = 1;
}

void Form1::onKanaButton(const KanaFile& file)
{
    applyControlStates(controls_, ControlEvent::kanaButton);
    fname_ = std::u16string(file.fileName);
    refillList1();
    tclear(controls_);
}

// Entry i of List1 was made from record i + 1, so that record is the one
// shown and the one n names, even when other records carry the same name.
void Form1::onList1Click()
{
    tclear(controls_);
    services_.repaint();
    applyControlStates(controls_, ControlEvent::list1Click);
    const RecordNumber record = controls_.List1.selectedIndex() + 1;
    if (const auto person = listedPerson(fname_, record, controls_.List1.selectedText())) {
        showperson(controls_, *person, YearText::trimmed);
        n_ = record;
    }
    showage(controls_);
}

}  // namespace sumetora::ui
