#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sumetora {

// Matching CP932 bytes in place of decoded characters, where the codec's
// table proves the two the same.

// The CP932 bytes of text when, for each of its characters, they are the only
// bytes that decode to it; then bytes found at a character start are exactly
// the text found in the decoded field. nullopt when a character has no code or
// a second one (CP932 holds some kanji both as NEC and as IBM extensions).
std::optional<std::string> uniqueCp932Bytes(std::u16string_view text);

// Whether a character of bytes, decoded from their start, begins at pos.
bool startsCharacter(std::string_view bytes, std::size_t pos);

}  // namespace sumetora
