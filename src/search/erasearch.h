#pragma once

#include <string_view>
#include <vector>

#include "found_record.h"

namespace sumetora {

// The era search: every record whose trimmed kubun equals the trimmed era,
// folded as a query is.
std::vector<FoundRecord> erasearch(std::u16string_view era);

}  // namespace sumetora
