#pragma once

#include <string>
#include <string_view>

namespace sumetora {

// Conversions at the edges of the program (file names, the window toolkit,
// messages in tests). Unpaired surrogates and malformed UTF-8 become U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
// The same into out, replacing its content and reusing its storage.
void fromUtf8(std::string_view text, std::u16string& out);

}  // namespace sumetora
