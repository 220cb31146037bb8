#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "store/format/field_table.h"

namespace sumetora {

// The value of kop: the current way of searching, numbered as the menu items.
enum class SearchMode {
    reading = 1,
    name = 2,
    era = 3,
    phrase = 4,
    alias = 5,
    works = 6,
    allFields = 7,
    aliveYear = 8
};

enum class MatchRule { prefixPattern, contains, containsInAnyField, era, lifeSpan };

// How a mode searches; what the window shows for it lives with the window.
struct SearchModeRow {
    SearchMode mode;
    std::optional<FieldId> field;  // the field examined; none: every field
    bool allFiles;                 // all nine files, or the one the reading routes to
    MatchRule rule;
};

// clang-format off
inline constexpr std::array<SearchModeRow, 8> kSearchModes{{
    {SearchMode::reading, FieldId::yomi, false, MatchRule::prefixPattern},
    {SearchMode::name, FieldId::namae, true, MatchRule::prefixPattern},
    {SearchMode::era, FieldId::kubun, true, MatchRule::era},
    {SearchMode::phrase, FieldId::bikou, true, MatchRule::contains},
    {SearchMode::alias, FieldId::betu, true, MatchRule::contains},
    {SearchMode::works, FieldId::cho, true, MatchRule::contains},
    {SearchMode::allFields, std::nullopt, true, MatchRule::containsInAnyField},
    {SearchMode::aliveYear, std::nullopt, true, MatchRule::lifeSpan},
}};
// clang-format on

constexpr const SearchModeRow& searchMode(SearchMode mode) { return kSearchModes[static_cast<std::size_t>(mode) - 1]; }

}  // namespace sumetora
