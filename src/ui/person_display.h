#pragma once

#include "store/format/person_record.h"
#include "window_controls.h"

namespace sumetora::ui {

// How the birth and death year boxes show their fields: a person opened from
// the result list shows them as stored, with their fill spaces.
enum class YearText { trimmed, asStored };

// Empties every text box of the window, the hidden ones and the query box included.
void tclear(WindowControls& controls);

// Puts the person's fields, trimmed, into the field boxes.
void showperson(WindowControls& controls, const PersonRecord& person, YearText years);

// The age at death into kyounen, from the texts of seinen and botunen.
void showage(WindowControls& controls);

}  // namespace sumetora::ui
