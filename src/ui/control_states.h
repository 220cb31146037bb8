#pragma once

#include "window_controls.h"

namespace sumetora::ui {

// The events that change which lists are shown and which editing buttons are
// live. The other events (Load, the mode items other than the era item)
// leave every such state as it was.
enum class ControlEvent {
    kanaButton,
    list1Click,
    newEntry,
    registerSaved,
    overwriteWritten,
    deleteAnswered,   // Yes or No
    editRefused,      // the file changed elsewhere: List1 read again
    typingKept,       // List1 read again, or a list clicked, while the boxes keep typing
    typedOverPicked,  // a click on the person the kept typing was made over
    typingBrought,    // the kana button of the group a refused Register named, with the typing kept
    undone,
    redone,
    search,
    eraMenu,
    eraListLeft,  // Escape, another mode, a kana button or a find key while List3 is shown
    list3Click,
    resultOpened,  // a click in List2 that showed its person
    resultGone,    // a click in List2 whose record is no longer in its file
    imported,      // an import or a replace of the files
    historyShown,  // back or forward showed a person
};

// Shows, hides, enables, disables and focuses as the event requires.
void applyControlStates(WindowControls& controls, ControlEvent event);

}  // namespace sumetora::ui
