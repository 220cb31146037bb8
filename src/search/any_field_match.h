#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "byte_finder.h"
#include "contains_matcher.h"

namespace sumetora {

// The rule of the all-fields mode: the contains rule of the phrase search,
// met by any one field of the record, so a match never runs from one field
// into the next.
class AnyFieldMatch {
public:
    explicit AnyFieldMatch(std::u16string_view query);

    // record: kRecordSize bytes as scanfile hands them over.
    bool matches(std::string_view record);

private:
    bool occursInItsField(std::string_view record, std::size_t pos) const;

    ContainsMatcher contains_;
    // The query's bytes, when finding them proves finding the query: then a
    // record without them anywhere is passed over without looking at its fields.
    std::optional<ByteFinder> queryBytes_;
};

}  // namespace sumetora
