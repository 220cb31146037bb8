#pragma once

#include <string>
#include <string_view>

namespace sumetora {

// The query as storing it would have left it: each character encoded to
// CP932 and decoded back, so that a search finds what the user typed even
// where the file keeps another character (〜 is stored as ～, ¥ as \).
// A character that CP932 cannot encode stays as written; no stored text
// holds it.
std::u16string foldQuery(std::u16string_view query);

}  // namespace sumetora
