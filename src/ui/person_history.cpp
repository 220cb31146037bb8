/*
 * Keeps a browser-like history of shown people. visit cuts off the entries ahead of current,
 * appends the person, drops the oldest past kMaxPeople, and makes the newest current. back and
 * forward walk from current, asking show to display each candidate, and stop at the first it
 * accepts.
 */
#include "person_history.h"

namespace sumetora::ui {

void PersonHistory::visit(VisitedPerson person)
{
    if (!people_.empty()) {
        // This test runs only on a non-empty history, because people_[current_] needs an element.
        if (people_[current_] == person)
            return;
        people_.erase(people_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, people_.end());
    }
    people_.push_back(std::move(person));
    if (people_.size() > kMaxPeople)
        people_.erase(people_.begin());
    current_ = people_.size() - 1;
}

bool PersonHistory::back(const Show& show, bool currentOnScreen)
{
    if (people_.empty())
        return false;
    // The test i-- > 0 counts down without wrapping the unsigned index. With current_ 2, a shown
    // current tries 1 then 0; one not shown tries 2, 1, 0.
    for (std::size_t i = currentOnScreen ? current_ : current_ + 1; i-- > 0;) {
        if (show(people_[i])) {
            current_ = i;
            return true;
        }
    }
    return false;
}

bool PersonHistory::forward(const Show& show)
{
    for (std::size_t i = current_ + 1; i < people_.size(); ++i) {
        if (show(people_[i])) {
            current_ = i;
            return true;
        }
    }
    return false;
}

bool PersonHistory::canGoBack(bool currentOnScreen) const { return currentOnScreen ? current_ > 0 : !people_.empty(); }

bool PersonHistory::canGoForward() const { return current_ + 1 < people_.size(); }

void PersonHistory::rewritten(std::u16string_view fname, const RecordSnapshot& before, const std::string& after)
{
    // Every entry holding the old bytes is updated, not just the current one.
    for (VisitedPerson& person : people_)
        if (person.fname == fname && person.record == before)
            person.record.bytes = after;
}

}  // namespace sumetora::ui
