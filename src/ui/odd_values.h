#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/format/makeline.h"

namespace sumetora::ui {

// A value the searches never find a person by: a 区分 other than the era
// list's (江戸時代, 明治), or a year that is not a number with an optional ?
// (不明, 1600年). Such a value may still be stored once the user agrees.
struct OddValue {
    FieldId field;
    std::u16string value;  // trimmed
    bool operator==(const OddValue&) const = default;
};

// The odd values among the fields marked in checked, in field order; an
// empty field, or a year of ? alone (unknown), is never odd.
std::vector<OddValue> oddValues(const FieldTexts& texts, KeptFields checked = KeptFields().set());

// How many of the records (whole records, each ended by CR LF) hold an odd value.
std::int64_t recordsWithOddValues(std::string_view records);

}  // namespace sumetora::ui
