#pragma once

#include <string_view>

#include "store/format/kana_catalogue.h"

namespace sumetora {

// The file that a reading belongs to, by its first character; nullptr for a
// character in no row of the routing table and for an empty query.
const KanaFile* routereading(std::u16string_view query);

// Whether a reading can begin with the character: a hiragana letter (ぁ to ゖ),
// routed or not.
bool isHiragana(char16_t c);

}  // namespace sumetora
