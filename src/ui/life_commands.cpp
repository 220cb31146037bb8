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
        listResults();
        tellSearch(typedYearRefusal(typed, query));
        return;
    }
    LifeSearchResult alive = aliveIn(typed.year);
    results_ = std::move(alive.found);
    listing_ += aliveListing(typed.year, alive.uncertain);
    listResults();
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
    const FoundRecord person{shown_->record.fname, shown_->record.n, *shown_->record.bytes};
    const auto span = lifeSpan(person.bytes);
    if (!span) {
        tellSearch(kNoLifeSpan);
        return;
    }
    applyControlStates(controls_, ControlEvent::search);
    LifeSearchResult beside = livedBeside(std::span(&*span, 1));
    results_ = std::move(beside.found);
    listing_ = contemporariesListing(controls_.menuItem(ControlId::contemporariesItem).caption(),
                                     trimmedName(person.bytes), beside.uncertain);
    openedEntry_.reset();
    listResults();
    const auto entry = std::ranges::find(results_, person);
    if (entry != results_.end())
        controls_.listBox(ControlId::resultsList).userSelect(static_cast<int>(entry - results_.begin()));
}

}  // namespace sumetora::ui
