#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search_mode.h"
#include "store/person_file.h"

namespace sumetora {

struct OpenedResult {
    std::u16string fname;                // the file the name was located in, or the one given
    RecordNumber n;                      // the record shown; 1 when none was found
    std::optional<PersonRecord> person;  // as read, untrimmed
    std::string record;                  // the person's record as stored; empty when none was found
};

// Finds a result-list entry again by its name, folded as a query is (an
// entry read from a file is already). The reading mode looks in
// fname alone and takes the last record of that name; the other modes locate
// the last of the nine files that holds it and take its first such record.
OpenedResult openresult(std::u16string_view entry, SearchMode kop, std::u16string_view fname);

}  // namespace sumetora
