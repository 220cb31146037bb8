#include <algorithm>

#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "search/found_record.h"
#include "search/record_field.h"

namespace sumetora::ui {

// The person the boxes now show, as one the user chose to see: back can
// return to them.
void Form1::noteShown()
{
    const SeenRecord& record = shown_->record;
    people_.visit({record.fname, {record.n, *record.bytes}});
    showHistoryItems();
}

bool Form1::currentOnScreen() const
{
    const VisitedPerson* current = people_.current();
    if (!current || !shown_ || !shown_->record.bytes)
        return false;
    const SeenRecord& record = shown_->record;
    return current->fname == record.fname && current->record == RecordSnapshot{record.n, *record.bytes};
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
    const auto found = findRecordAgain(person.fname, person.record.n, person.record.bytes);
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
    showPerson(*found, person.record.bytes, YearText::trimmed);
    highlightShown();
    return true;
}

// Each list highlights the person shown where it lists them, and nothing
// otherwise; the person highlighted in List1 is the one 登録 inserts after.
void Form1::highlightShown()
{
    const SeenRecord& shown = shown_->record;
    ListBox& list1 = controls_.listBox(ControlId::namesList);
    const auto entry = static_cast<int>(shown.n - 1);
    const bool listed =
        shown.fname == fname_ && entry < list1.count() && trim(list1.item(entry)) == trimmedName(*shown.bytes);
    list1.highlight(listed ? entry : -1);
    picked_.reset();
    if (listed)
        picked_ = shown;
    const RecordFingerprint fingerprint = fingerprintOf(*shown.bytes);
    const auto result = std::ranges::find_if(results_, [&](const FoundRecord& r) {
        return r.fname() == shown.fname && r.n == shown.n && r.fingerprint == fingerprint;
    });
    controls_.listBox(ControlId::resultsList)
        .highlight(result == results_.end() ? -1 : static_cast<int>(result - results_.begin()));
}

void Form1::showHistoryItems()
{
    controls_.menuItem(ControlId::backItem).setEnabled(people_.canGoBack(currentOnScreen()));
    controls_.menuItem(ControlId::forwardItem).setEnabled(people_.canGoForward());
}

}  // namespace sumetora::ui
