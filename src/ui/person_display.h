#pragma once

#include "store/format/person_record.h"
#include "window_controls.h"

namespace sumetora::ui {

// How the birth and death year boxes show their fields: a person opened from
// the result list shows them as stored, with their fill spaces.
enum class YearText { trimmed, asStored };

// Empties every text box of the window, the hidden ones and the query box included.
void tclear(WindowControls& controls);

// The texts the field boxes show for the person: trimmed, the alias without
// the record's line end.
FieldTexts shownTexts(const PersonRecord& person, YearText years);

// Puts the person's fields, as shownTexts gives them, into the field boxes.
void showperson(WindowControls& controls, const PersonRecord& person, YearText years);

// What the eleven field boxes hold, in field order.
FieldTexts fieldTexts(const WindowControls& controls);

// The age at death into kyounen, from the texts of seinen and botunen.
void showage(WindowControls& controls);

}  // namespace sumetora::ui
