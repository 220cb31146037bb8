#include "control_states.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace sumetora::ui {

namespace {

using State = std::optional<bool>;  // nullopt: the event leaves the state as it was
constexpr State same{};
constexpr State on{true}, off{false};
constexpr State shown{true}, hidden{false};

struct Row {
    ControlEvent event;
    State list1Shown, list1Enabled, list2Shown, list3Shown;
    State newEntry, registerEntry, overwrite, deleteEntry;  // Command11, Command13, Command1, Command14
    bool focusNamae;
};

// Delete is live only while the name the user picked in the shown List1 is
// still selected, and after a refill nothing is selected and n is 1: hence
// every event that refills List1 or shows List2 turns Delete (and Overwrite) off.
// A person shown by back or forward need not be the one selected in List1,
// so Delete goes off then too; Overwrite aims at the person shown.
// clang-format off
constexpr std::array kRows{
    //  event                           List1   List1  List2   List3   New   Register Overwrite Delete focus
    Row{ControlEvent::kanaButton,       shown,  on,    hidden, same,   off,  off,     off,      off,   false},
    Row{ControlEvent::list1Click,       same,   same,  same,   same,   on,   off,     on,       on,    false},
    Row{ControlEvent::newEntry,         same,   same,  same,   same,   same, on,      off,      off,   true},
    Row{ControlEvent::registerSaved,    same,   same,  same,   same,   off,  off,     off,      off,   false},
    Row{ControlEvent::overwriteWritten, same,   same,  same,   same,   off,  off,     off,      off,   false},
    Row{ControlEvent::deleteAnswered,   same,   same,  same,   same,   off,  off,     off,      off,   false},
    Row{ControlEvent::editRefused,      same,   same,  same,   same,   off,  off,     off,      off,   false},
    Row{ControlEvent::undone,           same,   same,  same,   same,   off,  off,     off,      off,   false},
    Row{ControlEvent::search,           hidden, same,  shown,  same,   off,  same,    off,      off,   false},
    Row{ControlEvent::eraMenu,          same,   same,  same,   shown,  same, same,    same,     same,  false},
    Row{ControlEvent::list3Click,       hidden, same,  shown,  hidden, same, same,    same,     off,   false},
    Row{ControlEvent::historyShown,     same,   same,  same,   same,   on,   off,     on,       off,   false},
};
// clang-format on

void setVisible(Control& control, State state)
{
    if (state)
        control.setVisible(*state);
}

void setEnabled(Control& control, State state)
{
    if (state)
        control.setEnabled(*state);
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
    setEnabled(controls.button(ControlId::newButton), row.newEntry);
    setEnabled(controls.button(ControlId::registerButton), row.registerEntry);
    setEnabled(controls.button(ControlId::overwriteButton), row.overwrite);
    setEnabled(controls.button(ControlId::deleteButton), row.deleteEntry);
    setVisible(controls.listBox(ControlId::namesList), row.list1Shown);
    setEnabled(controls.listBox(ControlId::namesList), row.list1Enabled);
    setVisible(controls.listBox(ControlId::resultsList), row.list2Shown);
    setVisible(controls.listBox(ControlId::erasList), row.list3Shown);
    if (row.focusNamae)
        controls.textBox(ControlId::nameBox).setFocus();
}

}  // namespace sumetora::ui
