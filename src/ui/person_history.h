#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "store/edits/record_edits.h"

namespace sumetora::ui {

// A person the window showed: the file and the record as read then.
struct VisitedPerson {
    std::u16string fname;
    RecordSnapshot record;

    bool operator==(const VisitedPerson&) const = default;
};

// The people shown in this run, for going back and forward through them as a
// browser does through pages. One of them is the current one: the person
// shown last, or the one gone back or forward to.
class PersonHistory {
public:
    static constexpr std::size_t kMaxPeople = 100;

    // A person the user chose: the people ahead of the current one are
    // forgotten and this one becomes current; beyond the limit the oldest
    // goes. Showing the current person again notes nothing.
    void visit(VisitedPerson person);

    // Shows a person again; false when the person is gone. It may update
    // the record number to where the person stands now.
    using Show = std::function<bool(VisitedPerson&)>;

    // Goes to the nearest person behind (ahead of) the current one that show
    // finds, passing over the ones it does not, and makes that one current.
    // When the boxes no longer show the current person (currentOnScreen
    // false), back starts with the current person itself. Stays put and
    // returns false when nobody is found.
    bool back(const Show& show, bool currentOnScreen);
    bool forward(const Show& show);

    bool canGoBack(bool currentOnScreen) const;
    bool canGoForward() const;
    const VisitedPerson* current() const { return people_.empty() ? nullptr : &people_[current_]; }

    // The window overwrote record before.n of fname: the entries of that
    // record as it was now hold its new bytes, so the person is still found.
    void rewritten(std::u16string_view fname, const RecordSnapshot& before, const std::string& after);

private:
    std::vector<VisitedPerson> people_;  // the oldest first
    std::size_t current_ = 0;
};

}  // namespace sumetora::ui
