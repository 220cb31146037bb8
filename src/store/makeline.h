#pragma once

#include <string>
#include <variant>

#include "person_record.h"

namespace sumetora {

struct Refusal {
    std::u16string message;
};

// The record line (kLineSize bytes of CP932, no line end) composed from the
// eleven box texts exactly as typed, or the refusal of the first field, in
// table order, that cannot be stored: a character CP932 lacks, a CR, LF or
// NUL (they would break the line numbering), or a text longer than its width.
std::variant<std::string, Refusal> makeline(const FieldTexts& texts);

}  // namespace sumetora
