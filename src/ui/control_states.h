#pragma once

#include "window_controls.h"

namespace sumetora::ui {

// The events that change which lists are shown and which editing buttons are
// live. The other events (Load, the mode items other than the era item, a
// click in List2) leave every such state as it was.
enum class ControlEvent {
    kanaButton,
    list1Click,
    newEntry,
    registerSaved,
    overwriteWritten,
    deleteAnswered,  // Yes or No
    editRefused,     // the file changed elsewhere: List1 read again
    undone,
    search,
    eraMenu,
    list3Click,
    historyShown,  // back or forward showed a person
};

// Shows, hides, enables, disables and focuses as the event requires.
void applyControlStates(WindowControls& controls, ControlEvent event);

}  // namespace sumetora::ui
