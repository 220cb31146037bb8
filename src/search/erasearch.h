#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sumetora {

// The era search: names of every record whose trimmed kubun equals the
// trimmed era, folded as a query is.
std::vector<std::u16string> erasearch(std::u16string_view era);

}  // namespace sumetora
