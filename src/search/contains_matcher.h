#pragma once

#include <string>
#include <string_view>

namespace sumetora {

// The rule of the phrase, alias and works modes on one trimmed field, by its
// decoded text: the query occurs in it as a run of characters, no character
// of it special; an empty query matches every field that is not empty after
// trimming, and a query holding a character that CP932 cannot encode matches
// no field, since no such character was ever stored. AnyFieldMatch matches
// most queries on the bytes instead, and this where it cannot.
class ContainsMatcher {
public:
    explicit ContainsMatcher(std::u16string_view query);

    // field: the field's bytes as trimmedField gives them.
    bool matches(std::string_view field);

private:
    std::u16string query_;
    std::u16string decoded_;  // the field's text
    bool encodable_;
};

}  // namespace sumetora
