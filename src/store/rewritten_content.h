#pragma once

#include <string>
#include <string_view>

#include "rewritefile.h"

namespace sumetora {

// The bytes rewritefile writes: old cut into lines at each CR LF, the change
// applied, every line ended by one CR LF. The unchanged lines before and
// after the change are copied as two blocks; only the lines up to the change
// are looked at.
std::string rewrittenContent(std::string_view old, const LineChange& change);

}  // namespace sumetora
