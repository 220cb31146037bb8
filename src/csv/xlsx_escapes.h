#pragma once

#include <string>

namespace sumetora::csv {

// A workbook's text writes a character that XML cannot hold (a control
// character) as _xHHHH_, its UTF-16 code in hex, and a text that itself
// looks like such an escape with its underscore escaped (_x005F_xHHHH_).
// libxlsxwriter writes the first but not the second; these do both ways.

// The text with every run that reads as an escape kept as typed.
std::string protectEscapes(const std::string& utf8);

// The text with every escape turned back into its character.
std::string decodeEscapes(const std::string& utf8);

}  // namespace sumetora::csv
