#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "byte_finder.h"
#include "contains_matcher.h"
#include "store/format/field_table.h"

namespace sumetora {

// The contains rule met by any one of the given fields of a record (next to
// each other in the record's order), so a match never runs from one field
// into the next: over every field the rule of the all-fields mode, over one
// that of the phrase, alias and works modes.
class AnyFieldMatch {
public:
    explicit AnyFieldMatch(std::u16string_view query, std::span<const FieldRow> fields = kFields);

    // record: kRecordSize bytes as the scan of its file hands them over.
    bool matches(std::string_view record);

private:
    bool occursInItsField(std::string_view record, std::size_t pos) const;

    ContainsMatcher contains_;
    std::span<const FieldRow> fields_;
    // The query's bytes, when finding them at a character start proves
    // finding the query: then they are looked for in the fields' bytes as
    // stored, fill spaces and all, and a field is trimmed only around a find.
    std::optional<ByteFinder> queryBytes_;
    bool spaceAtAnEnd_ = false;  // the query's bytes begin or end with a space
};

}  // namespace sumetora
