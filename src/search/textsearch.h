#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search_mode.h"
#include "store/kana_catalogue.h"
#include "store/person_file.h"

namespace sumetora {

// The file that a reading belongs to, by its first character; nullptr for a
// character in no row of the routing table and for an empty query.
const KanaFile* routereading(std::u16string_view query);

// Opens the file for record access (creating a missing one) and hands every
// record to the test, the empty record past the end included. A file that
// exists but cannot be opened or read hands over nothing it could not read.
// Returns false in that case.
using RecordTest = std::function<void(RecordNumber n, std::string_view record)>;
bool scanfile(std::u16string_view fileName, const RecordTest& test);

struct TextSearchResult {
    enum class Status { found, notFound, invalidReading, invalidPattern };
    Status status;
    std::vector<std::u16string> names;    // trimmed, in file then record order
    std::optional<std::u16string> fname;  // the reading mode's routed file, even when nothing is found
};

// The search of the search button in the given mode, for the query folded
// as foldQuery does. The era mode has no text search: it throws
// std::invalid_argument.
TextSearchResult textsearch(SearchMode mode, std::u16string_view query);

// The era search: names of every record whose trimmed kubun equals the
// trimmed era, folded as a query is.
std::vector<std::u16string> erasearch(std::u16string_view era);

}  // namespace sumetora
