#include "control_states.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace sumetora::ui {

namespace {

// same: the event leaves the state as it was; withList1: on while List1 is
// in view once the event has placed the lists, off otherwise.
enum class State { same, on, off, withList1 };
constexpr State same = State::same, on = State::on, off = State::off, withList1 = State::withList1;
constexpr State shown = State::on, hidden = State::off;

struct Row {
    ControlEvent event;
    State list1Shown, list1Enabled, list2Shown, list3Shown;
    State newEntry, registerEntry, overwrite, deleteEntry;  // Command11, Command13, Command1, Command14
    bool focusNamae;
};

// Delete is live only while the name the user picked in the shown List1 is
// still selected, or while the person of an entry of the shown List2 is in
// the boxes; after a refill nothing is selected and n is 1: hence every
// event that refills List1 or fills List2 turns Delete (and Overwrite) off.
// A person shown by back or forward need not be the one selected in List1,
// so Delete goes off then too; Overwrite aims at the person shown.
// New is live whenever List1 is in view, so that an empty group can get its
// first person.
// clang-format off
constexpr std::array kRows{
    //  event                           List1   List1  List2   List3   New        Register Overwrite Delete focus
    Row{ControlEvent::kanaButton,       shown,  on,    hidden, same,   on,        off,     off,      off,   false},
    Row{ControlEvent::list1Click,       same,   same,  same,   same,   on,        off,     on,       on,    false},
    Row{ControlEvent::newEntry,         same,   same,  same,   same,   same,      on,      off,      off,   true},
    Row{ControlEvent::registerSaved,    same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::overwriteWritten, same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::deleteAnswered,   same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::editRefused,      same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::typingKept,       same,   same,  same,   same,   withList1, same,    off,      off,   false},
    Row{ControlEvent::typedOverPicked,  same,   same,  same,   same,   withList1, same,    on,       off,   false},
    Row{ControlEvent::typingBrought,    same,   same,  same,   same,   withList1, on,      off,      off,   false},
    Row{ControlEvent::undone,           same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::redone,           same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::search,           hidden, same,  shown,  same,   off,       same,    off,      off,   false},
    Row{ControlEvent::eraMenu,          same,   same,  same,   shown,  same,      same,    same,     same,  false},
    Row{ControlEvent::eraListLeft,      same,   same,  same,   hidden, same,      same,    same,     same,  false},
    Row{ControlEvent::list3Click,       hidden, same,  shown,  hidden, off,       same,    off,      off,   false},
    Row{ControlEvent::resultOpened,     same,   same,  same,   same,   same,      same,    on,       on,    false},
    Row{ControlEvent::resultGone,       same,   same,  same,   same,   same,      same,    off,      off,   false},
    Row{ControlEvent::imported,         same,   same,  same,   same,   withList1, off,     off,      off,   false},
    Row{ControlEvent::historyShown,     same,   same,  same,   same,   withList1, off,     on,       off,   false},
};
// clang-format on

std::optional<bool> wanted(State state, const WindowControls& controls)
{
    switch (state) {
    case State::same:
        return std::nullopt;
    case State::on:
        return true;
    case State::off:
        return false;
    case State::withList1:
        return controls.listBox(ControlId::namesList).visible();
    }
    return std::nullopt;
}

void setVisible(Control& control, State state, const WindowControls& controls)
{
    if (const auto visible = wanted(state, controls))
        control.setVisible(*visible);
}

void setEnabled(Control& control, State state, const WindowControls& controls)
{
    if (const auto enabled = wanted(state, controls))
        control.setEnabled(*enabled);
}

const Row& rowOf(ControlEvent event)
{
    const auto row = std::find_if(kRows.begin(), kRows.end(), [event](const Row& r) { return r.event == event; });
    if (row == kRows.end())
        throw std::logic_error("no control states for this event");
    return *row;
}

}  // namespace

void applyControlStates(WindowControls& controls, ControlEvent event)
{
    const Row& row = rowOf(event);
    setVisible(controls.listBox(ControlId::namesList), row.list1Shown, controls);
    setEnabled(controls.listBox(ControlId::namesList), row.list1Enabled, controls);
    setVisible(controls.listBox(ControlId::resultsList), row.list2Shown, controls);
    setVisible(controls.listBox(ControlId::erasList), row.list3Shown, controls);
    setEnabled(controls.button(ControlId::newButton), row.newEntry, controls);
    setEnabled(controls.button(ControlId::registerButton), row.registerEntry, controls);
    setEnabled(controls.button(ControlId::overwriteButton), row.overwrite, controls);
    setEnabled(controls.button(ControlId::deleteButton), row.deleteEntry, controls);
    if (row.focusNamae)
        controls.textBox(ControlId::nameBox).setFocus();
}

}  // namespace sumetora::ui
