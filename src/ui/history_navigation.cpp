#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "search/findrecord.h"

namespace sumetora::ui {

// A person the user chose to see: the boxes show them, and back can return to them.
void Form1::noteShown(SeenRecord record)
{
    if (record.bytes)
        people_.visit({record.fname, {record.n, *record.bytes}});
    shown_ = std::move(record);
    showHistoryItems();
}

bool Form1::currentOnScreen() const
{
    const VisitedPerson* current = people_.current();
    return current && shown_ && shown_->bytes && current->fname == shown_->fname &&
           current->record == RecordSnapshot{shown_->n, *shown_->bytes};
}

void Form1::onBack()
{
    people_.back([this](VisitedPerson& person) { return showVisited(person); }, currentOnScreen());
    showHistoryItems();
}

void Form1::onForward()
{
    people_.forward([this](VisitedPerson& person) { return showVisited(person); });
    showHistoryItems();
}

// From the record the person was shown from, as a result is opened: at its
// number, or where its bytes moved to; a person changed or deleted since is
// passed over without a word. The person's file becomes current, and List1
// lists it, so that a click there reads the file it shows.
bool Form1::showVisited(VisitedPerson& person)
{
    const auto found = findrecord(person.fname, person.record.n, person.record.bytes);
    if (!found)
        return false;
    person.record.n = *found;
    clearBoxes();
    services_.repaint();
    applyControlStates(controls_, ControlEvent::historyShown);
    if (fname_ != person.fname) {
        fname_ = person.fname;
        refillList1();
    }
    n_ = *found;
    showperson(controls_, decodeRecord(person.record.bytes), YearText::trimmed);
    showage(controls_);
    shown_ = SeenRecord{fname_, n_, person.record.bytes};
    return true;
}

void Form1::showHistoryItems()
{
    controls_.menuItem(ControlId::backItem).setEnabled(people_.canGoBack(currentOnScreen()));
    controls_.menuItem(ControlId::forwardItem).setEnabled(people_.canGoForward());
}

}  // namespace sumetora::ui
