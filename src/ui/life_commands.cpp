#include <algorithm>

#include "control_states.h"
#include "form1.h"
#include "life_words.h"
#include "search/life_search.h"
#include "search/record_field.h"
#include "search/typed_year.h"
#include "search_mode_words.h"
#include "window_title.h"

namespace sumetora::ui {

// The result list comes into view, as with every search, before the year is read.
void Form1::searchAlive(std::u16string_view query)
{
    const TypedYear typed = readTypedYear(query);
    if (typed.status != TypedYear::Status::year) {
        listResults({});
        tellSearch(typedYearRefusal(typed, query));
        return;
    }
    LifeSearchResult alive = aliveIn(typed.year, resultEntry);
    results_ = std::move(alive.found.records);
    listing_ += aliveListing(typed.year, alive.uncertain);
    listResults(std::move(alive.found.entries));
    if (results_.empty())
        tellSearch(noneAlive(searchModeWords(SearchMode::aliveYear).notFound, alive.withoutYears));
}

// Lists everyone whose life overlaps the shown person's, then opens that
// person from the list, so the entry is selected and the boxes stay theirs.
void Form1::onContemporaries()
{
    if (!shown_ || !shown_->record.bytes) {
        tellSearch(kNoPersonForContemporaries);
        return;
    }
    const std::string bytes = *shown_->record.bytes;  // a copy: the search below may empty the boxes
    const auto span = lifeSpan(bytes);
    if (!span) {
        tellSearch(kNoLifeSpan);
        return;
    }
    applyControlStates(controls_, ControlEvent::search);
    const std::u16string fname = shown_->record.fname;
    const RecordNumber n = shown_->record.n;
    const RecordFingerprint fingerprint = fingerprintOf(bytes);
    LifeSearchResult beside = livedBeside(std::span(&*span, 1), resultEntry);
    results_ = std::move(beside.found.records);
    listing_ = contemporariesListing(controls_.menuItem(ControlId::contemporariesItem).caption(), trimmedName(bytes),
                                     beside.uncertain);
    openedEntry_.reset();
    listResults(std::move(beside.found.entries));
    const auto entry = std::ranges::find_if(results_, [&](const FoundRecord& found) {
        return found.fname() == fname && found.n == n && found.fingerprint == fingerprint;
    });
    if (entry != results_.end())
        controls_.listBox(ControlId::resultsList).userSelect(static_cast<int>(entry - results_.begin()));
}

}  // namespace sumetora::ui
