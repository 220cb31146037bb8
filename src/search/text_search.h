#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "found_record.h"
#include "search_mode.h"
#include "store/format/kana_catalogue.h"
#include "store/reading/person_file.h"

namespace sumetora {

// The file that a reading belongs to, by its first character; nullptr for a
// character in no row of the routing table and for an empty query.
const KanaFile* routereading(std::u16string_view query);

// Whether a reading can begin with the character: a hiragana letter (ぁ to ゖ),
// routed or not.
bool isHiragana(char16_t c);

// Opens the file for record access (creating a missing one) and hands every
// record to the test, the empty record past the end included. A file that
// exists but cannot be opened or read hands over nothing it could not read.
// Returns false in that case.
bool scanfile(std::u16string_view fileName, const RecordVisitor& visit);

struct TextSearchResult {
    // readingNotHiragana: the reading begins with another character than a
    // hiragana letter; invalidReading: it is empty or begins with a hiragana
    // letter of no row.
    enum class Status { found, notFound, invalidReading, readingNotHiragana, invalidPattern };
    Status status;
    std::vector<FoundRecord> found;       // in file then record order
    std::optional<std::u16string> fname;  // the reading mode's routed file, even when nothing is found
};

// The search of the search button in the given mode, for the query folded
// as foldQuery does. The era mode has no text search: it throws
// std::invalid_argument.
TextSearchResult textsearch(SearchMode mode, std::u16string_view query);

// The era search: every record whose trimmed kubun equals the trimmed era,
// folded as a query is.
std::vector<FoundRecord> erasearch(std::u16string_view era);

}  // namespace sumetora
