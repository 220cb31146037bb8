#pragma once

#include <string>

#include "search/search_mode.h"

namespace sumetora::ui {

// The query box's tooltip in a search mode: what the mode searches, then,
// in the modes that take a pattern, one line for each of its signs.
std::u16string queryHelp(SearchMode mode);

}  // namespace sumetora::ui
