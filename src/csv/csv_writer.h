#pragma once

#include <string>
#include <string_view>

namespace sumetora::csv {

// A UTF-8 byte order mark opens the file, so that spreadsheet programs read
// it as UTF-8; rows end in CR LF.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kRowEnd = "\r\n";

// Appends one UTF-8 field, in double quotes only when it holds a comma, a
// quote or a line break; a quote inside is doubled.
void appendField(std::string& out, std::string_view field);

}  // namespace sumetora::csv
