/*
 * Finds the field values the searches cannot use: a kubun that is not one of kEraNames, or a
 * seinen or botunen that is not a year form. oddValues trims each checked field and collects the
 * odd ones in field order. recordsWithOddValues decodes each whole record of a byte run and counts
 * those with at least one odd value, with every field checked.
 */
#include "odd_values.h"

#include <algorithm>

#include "store/format/era_names.h"
#include "store/format/person_record.h"

namespace sumetora::ui {

namespace {

bool isEra(std::u16string_view value) { return std::ranges::find(kEraNames, value) != kEraNames.end(); }

// 1600, 1600?, -660: what a year search can read; ? alone, like an empty
// field, says the year is unknown.
bool isYear(std::u16string_view value)
{
    if (value == u"?")
        return true;
    if (value.starts_with(u'-'))
        value.remove_prefix(1);
    if (value.ends_with(u'?'))
        value.remove_suffix(1);
    // Example: "-660?" loses the '-' and then the '?', leaving "660", which is all digits. "-?" is
    // left empty and is odd, as is "-" alone.
    return !value.empty() && std::ranges::all_of(value, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool isOdd(FieldId field, std::u16string_view value)
{
    // Trimmed padding leaves an empty value here, so a field of spaces alone is never odd.
    if (value.empty())
        return false;
    switch (field) {
    case FieldId::kubun:
        return !isEra(value);
    case FieldId::seinen:
    case FieldId::botunen:
        return !isYear(value);
    default:
        return false;
    }
}

}  // namespace

std::vector<OddValue> oddValues(const FieldTexts& texts, KeptFields checked)
{
    std::vector<OddValue> odd;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::u16string_view value = trim(texts[i]);
        // The value is trimmed before the test, so the stored OddValue holds no fill spaces.
        if (checked[i] && isOdd(static_cast<FieldId>(i), value))
            odd.push_back({static_cast<FieldId>(i), std::u16string(value)});
    }
    return odd;
}

std::int64_t recordsWithOddValues(std::string_view records)
{
    std::int64_t count = 0;
    // The loop stops at the last whole record: trailing bytes shorter than kRecordSize are never
    // decoded or counted.
    for (std::size_t at = 0; at + kRecordSize <= records.size(); at += kRecordSize)
        count += oddValues(decodeRecord(records.substr(at, kRecordSize)).fields).empty() ? 0 : 1;
    return count;
}

}  // namespace sumetora::ui
