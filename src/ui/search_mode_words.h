#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "search/search_mode.h"
#include "window_controls.h"

namespace sumetora::ui {

// What the window shows for each search mode: the menu item that picks it
// (whose caption the item holds), the prompt under the query box and the
// message when the result list stays empty.
struct SearchModeWords {
    SearchMode mode;
    MenuItem WindowControls::*menuItem;
    std::optional<std::u16string_view> prompt;  // the era item keeps the prompt shown
    std::u16string_view notFound;
};

// clang-format off
inline constexpr std::array<SearchModeWords, 6> kSearchModeWords{{
    {SearchMode::reading, &WindowControls::mnuyomi, u"読みを入力", u"その名前の人物は見つかりません。"},
    {SearchMode::name, &WindowControls::mnunamae, u"名前を入力", u"その名前の人物は見つかりません。"},
    {SearchMode::era, &WindowControls::mnujidai, std::nullopt, u"その時代の人物は見つかりません。"},
    {SearchMode::phrase, &WindowControls::mnugoku, u"語句を入力", u"その語句は見つかりません。"},
    {SearchMode::alias, &WindowControls::mnubetu, u"名前を入力", u"その名前は見つかりません。"},
    {SearchMode::works, &WindowControls::mnucho, u"名前を入力", u"その語句は見つかりません。"},
}};
// clang-format on

constexpr const SearchModeWords& searchModeWords(SearchMode mode)
{
    return kSearchModeWords[static_cast<std::size_t>(mode) - 1];
}

inline constexpr std::u16string_view kSearchTitle = u"検索";
inline constexpr std::u16string_view kInvalidReading = u"入力文字が不正です。";
inline constexpr std::u16string_view kInvalidPattern = u"検索文字列が不正です。";

}  // namespace sumetora::ui
