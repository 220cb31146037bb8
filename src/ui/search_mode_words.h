#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "control_table.h"
#include "search/search_mode.h"

namespace sumetora::ui {

// What the window shows for each search mode: the menu item that picks it
// (whose caption the item holds and names the mode), the prompt under the
// query box and the message when the result list stays empty. The items are
// one radio group: the current mode's is checked.
struct SearchModeWords {
    SearchMode mode;
    MenuItemId menuItem;
    std::optional<std::u16string_view> prompt;  // the era item keeps the prompt shown
    std::u16string_view notFound;
};

// clang-format off
inline constexpr std::array<SearchModeWords, 8> kSearchModeWords{{
    {SearchMode::reading, ControlId::readingSearchItem, kReadingPrompt, u"その名前の人物は見つかりません。"},
    {SearchMode::name, ControlId::nameSearchItem, u"名前を入力", u"その名前の人物は見つかりません。"},
    {SearchMode::era, ControlId::eraSearchItem, std::nullopt, u"その時代の人物は見つかりません。"},
    {SearchMode::phrase, ControlId::phraseSearchItem, u"語句を入力", u"その語句は見つかりません。"},
    {SearchMode::alias, ControlId::aliasSearchItem, u"名前を入力", u"その名前は見つかりません。"},
    {SearchMode::works, ControlId::worksSearchItem, u"名前を入力", u"その語句は見つかりません。"},
    {SearchMode::allFields, ControlId::allFieldsSearchItem, u"語句を入力", u"その語句は見つかりません。"},
    {SearchMode::aliveYear, ControlId::aliveSearchItem, u"年を入力", u"その年に生きていた人物は見つかりません。"},
}};
// clang-format on

constexpr const SearchModeWords& searchModeWords(SearchMode mode)
{
    return kSearchModeWords[static_cast<std::size_t>(mode) - 1];
}

inline constexpr std::u16string_view kSearchTitle = u"検索";
inline constexpr std::u16string_view kInvalidReading = u"入力文字が不正です。";
inline constexpr std::u16string_view kInvalidPattern = u"検索文字列が不正です。";
inline constexpr std::u16string_view kReadingNotHiragana =
    u"読みはひらがなで入力してください。漢字の名前は検索オプションの「名前検索」で、"
    u"どの項目の語句も「全項目検索」で探せます。";
inline constexpr std::u16string_view kResultChanged =
    u"この人物は検索のあとで変更されたため、開けません。もう一度検索してください。";

}  // namespace sumetora::ui
