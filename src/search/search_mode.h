#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "store/field_table.h"

namespace sumetora {

// The value of kop: the current way of searching, numbered as the menu items.
enum class SearchMode { reading = 1, name = 2, era = 3, phrase = 4, alias = 5, works = 6 };

enum class MatchRule { prefixPattern, contains, era };

struct SearchModeSpec {
    SearchMode mode;
    std::string_view menuItem;
    std::u16string_view caption;                 // of the menu item
    std::optional<std::u16string_view> prompt;   // shown under the query box; the era item keeps the label
    FieldId field;                               // the field examined
    bool allFiles;                               // all nine files, or the one the reading routes to
    MatchRule rule;
    std::u16string_view notFound;                // when the result list stays empty
};

inline constexpr std::array<SearchModeSpec, 6> kSearchModes{{
    {SearchMode::reading, "mnuyomi", u"読み検索", u"読みを入力", FieldId::yomi, false, MatchRule::prefixPattern,
     u"その名前の人物は見つかりません。"},
    {SearchMode::name, "mnunamae", u"名前検索", u"名前を入力", FieldId::namae, true, MatchRule::prefixPattern,
     u"その名前の人物は見つかりません。"},
    {SearchMode::era, "mnujidai", u"時代検索", std::nullopt, FieldId::kubun, true, MatchRule::era,
     u"その時代の人物は見つかりません。"},
    {SearchMode::phrase, "mnugoku", u"語句検索", u"語句を入力", FieldId::bikou, true, MatchRule::contains,
     u"その語句は見つかりません。"},
    {SearchMode::alias, "mnubetu", u"別名検索", u"名前を入力", FieldId::betu, true, MatchRule::contains,
     u"その名前は見つかりません。"},
    {SearchMode::works, "mnucho", u"著作検索", u"名前を入力", FieldId::cho, true, MatchRule::contains,
     u"その語句は見つかりません。"},
}};

constexpr const SearchModeSpec& searchMode(SearchMode mode) { return kSearchModes[static_cast<std::size_t>(mode) - 1]; }

inline constexpr std::u16string_view kSearchTitle = u"検索";
inline constexpr std::u16string_view kInvalidReading = u"入力文字が不正です。";
inline constexpr std::u16string_view kInvalidPattern = u"検索文字列が不正です。";

}  // namespace sumetora
