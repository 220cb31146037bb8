/*
 * Names search modes, picks a mode for some words, and pulls lookup words from a selection. It
 * also turns a search handed between processes into one line, "mode name, tab, UTF-8 words, LF",
 * and back again. readHandedLine accepts only lines of that shape: size within kMaxHandedLine, an
 * LF at the end, a known mode, no control bytes, and valid UTF-8.
 */
#include "command_line_search.h"

#include <algorithm>

#include "search/routereading.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

namespace {

// LF is not counted as space because lookupWords splits lines on it first.
bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\u3000'; }

// Whether the bytes are UTF-8 that says something: malformed sequences, which
// the conversion turns into U+FFFD, do not come back the same.
bool isValidUtf8(std::string_view bytes) { return toUtf8(fromUtf8(bytes)) == bytes; }

}  // namespace

std::optional<SearchMode> searchModeNamed(std::string_view name)
{
    const auto named = std::ranges::find(kSearchModeNames, name, &SearchModeName::name);
    if (named == kSearchModeNames.end())
        return std::nullopt;
    return named->mode;
}

std::string_view searchModeName(SearchMode mode)
{
    // Every mode passed must have an entry in kSearchModeNames, because the result of find is
    // dereferenced unchecked.
    return std::ranges::find(kSearchModeNames, mode, &SearchModeName::mode)->name;
}

SearchMode searchModeFor(std::u16string_view words)
{
    // Empty words take allFields; words made only of hiragana take reading.
    const bool reading = !words.empty() && std::ranges::all_of(words, isHiragana);
    return reading ? SearchMode::reading : SearchMode::allFields;
}

std::u16string lookupWords(std::u16string_view selection)
{
    while (!selection.empty()) {
        // Without an LF, find gives npos and end becomes the whole rest; the min in the next line
        // keeps the skip past the LF inside the view.
        const std::size_t end = std::min(selection.find(u'\n'), selection.size());
        std::u16string_view line = selection.substr(0, end);
        selection.remove_prefix(std::min(end + 1, selection.size()));
        while (!line.empty() && isSpace(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && isSpace(line.back()))
            line.remove_suffix(1);
        // Blank lines are passed over: for "\n  abc \nxyz" the result is "abc".
        if (line.empty())
            continue;
        // The cut counts UTF-16 code units up to kMaxLookupLength; the tabs left inside then
        // become spaces.
        std::u16string words(line.substr(0, kMaxLookupLength));
        std::ranges::replace_if(
            words, [](char16_t c) { return c < u' '; }, u' ');  // a tab between words
        return words;
    }
    return {};
}

std::string handedLine(const HandedSearch& search)
{
    return std::string(searchModeName(search.mode)) + '\t' + toUtf8(search.words) + '\n';
}

std::optional<HandedSearch> readHandedLine(std::string_view bytes)
{
    // The limit counts the closing LF.
    if (bytes.size() > kMaxHandedLine || !bytes.ends_with('\n'))
        return std::nullopt;
    bytes.remove_suffix(1);
    const std::size_t tab = bytes.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    const auto mode = searchModeNamed(bytes.substr(0, tab));
    const std::string_view words = bytes.substr(tab + 1);
    // Rejects tab and CR among the words as well, so the words cannot contain a second tab.
    const bool control = std::ranges::any_of(words, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!mode || control || !isValidUtf8(words))
        return std::nullopt;
    return HandedSearch{*mode, fromUtf8(words)};
}

}  // namespace sumetora::ui
