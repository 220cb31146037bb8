#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "byte_finder.h"

namespace sumetora {

// The rule of the phrase, alias and works modes: the query occurs in the
// trimmed field as a run of characters, no character of it special; an empty
// query matches every field that is not empty after trimming, and a query
// holding a character that CP932 cannot encode matches no field, since no
// such character was ever stored.
class ContainsMatcher {
public:
    explicit ContainsMatcher(std::u16string_view query);

    // field: the field's bytes as trimmedField gives them.
    bool matches(std::string_view field);

private:
    bool bytesOccur(std::string_view field) const;

    std::u16string query_;
    std::optional<ByteFinder> queryBytes_;  // when matching bytes is matching characters
    std::u16string decoded_;                // the field's text, only when it is not
    bool encodable_;
};

}  // namespace sumetora
