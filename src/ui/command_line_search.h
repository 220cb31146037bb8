#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "search/search_mode.h"

namespace sumetora::ui {

// The names of the search modes on the command line (--mode NAME).
struct SearchModeName {
    std::string_view name;
    SearchMode mode;
};

// clang-format off
inline constexpr std::array<SearchModeName, 7> kSearchModeNames{{
    {"name", SearchMode::name},
    {"reading", SearchMode::reading},
    {"all", SearchMode::allFields},
    {"era", SearchMode::era},
    {"phrase", SearchMode::phrase},
    {"alias", SearchMode::alias},
    {"works", SearchMode::works},
}};
// clang-format on

std::optional<SearchMode> searchModeNamed(std::string_view name);
std::string_view searchModeName(SearchMode mode);

// The mode for words given without --mode: 読み検索 when they are all
// hiragana, as a reading is, else 全項目検索, which finds them in any field.
SearchMode searchModeFor(std::u16string_view words);

// What is looked up from a selection: its first line that holds more than
// spaces, without the spaces around it, at most kMaxLookupLength characters,
// a control character in it (a tab) made a space.
inline constexpr std::size_t kMaxLookupLength = 100;
std::u16string lookupWords(std::u16string_view selection);

// A search handed from another start of the program to the running window:
// one line "MODE<TAB>WORDS<LF>" of UTF-8; empty words only bring the window
// to the front.
struct HandedSearch {
    SearchMode mode;
    std::u16string words;
    bool operator==(const HandedSearch&) const = default;
};

// The longest line the window reads; anything longer is dropped.
inline constexpr std::size_t kMaxHandedLine = 4096;

std::string handedLine(const HandedSearch& search);
// The search a line asks for; nothing for bytes that are not exactly one such
// line of valid UTF-8 (a control character, a second line, an unknown mode,
// more than kMaxHandedLine bytes).
std::optional<HandedSearch> readHandedLine(std::string_view bytes);

}  // namespace sumetora::ui
