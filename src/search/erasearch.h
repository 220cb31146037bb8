#pragma once

#include <string_view>

#include "found_record.h"

namespace sumetora {

// The era search: every record whose trimmed kubun equals the trimmed era,
// folded as a query is, each listed as entryOf makes its entry.
FoundRecords erasearch(std::u16string_view era, const EntryMaker& entryOf);

}  // namespace sumetora
