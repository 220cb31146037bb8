#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "found_record.h"
#include "search_mode.h"

namespace sumetora {

struct TextSearchResult {
    // readingNotHiragana: the reading begins with another character than a
    // hiragana letter; invalidReading: it is empty or begins with a hiragana
    // letter of no row.
    enum class Status { found, notFound, invalidReading, readingNotHiragana, invalidPattern };
    Status status;
    FoundRecords found;                   // in file then record order
    std::optional<std::u16string> fname;  // the reading mode's routed file, even when nothing is found
};

// The search of the search button in the given mode, for the query folded
// as foldQuery does, each record found listed as entryOf makes its entry. The
// era and alive modes have no text search: they throw std::invalid_argument.
TextSearchResult textsearch(SearchMode mode, std::u16string_view query, const EntryMaker& entryOf);

}  // namespace sumetora
