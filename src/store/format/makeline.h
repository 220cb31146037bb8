#pragma once

#include <string>
#include <variant>

#include "store/format/person_record.h"

namespace sumetora {

// Why a field's text cannot be stored; the window puts it into words.
enum class RefusalReason { unusableCharacter, tooLong };

struct Refusal {
    FieldId field;
    RefusalReason reason;
    bool operator==(const Refusal&) const = default;
};

// The record line (kLineSize bytes of CP932, no line end) composed from the
// eleven box texts exactly as typed, or the refusal of the first field, in
// table order, that cannot be stored: a character CP932 lacks, a CR, LF or
// NUL (they would break the line numbering), or a text longer than its width.
std::variant<std::string, Refusal> makeline(const FieldTexts& texts);

}  // namespace sumetora
