#pragma once

#include <string>
#include <string_view>

#include "store/format/field_table.h"

namespace sumetora {

// A field of a stored record (kRecordSize bytes) as the searches compare it:
// cut before its first zero byte, ASCII spaces trimmed at both ends. Trimming
// the bytes is trimming the decoded text, since only the byte 0x20 decodes to
// a space and it is never the trail of a pair.
std::string_view trimmedField(std::string_view record, FieldId id);

// The trimmed namae, decoded: what a result entry shows.
std::u16string trimmedName(std::string_view record);

}  // namespace sumetora
