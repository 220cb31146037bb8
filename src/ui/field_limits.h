#pragma once

#include <cstddef>
#include <string_view>

#include "store/format/field_table.h"

namespace sumetora::ui {

// The CP932 bytes a text takes when stored: a kanji or kana two, an ASCII
// letter one. A character CP932 lacks counts two; the save refuses it anyway.
std::size_t storedLength(std::u16string_view text);

// Whether the box of a field still fits its field once typed replaces the
// selected part of text. Typing stops at the field's width, so that a save
// is refused for a length only after a paste.
bool typingFits(FieldId field, std::u16string_view text, std::u16string_view selected, std::u16string_view typed);

}  // namespace sumetora::ui
