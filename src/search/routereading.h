#pragma once

#include <string_view>

#include "store/format/kana_catalogue.h"

namespace sumetora {

// The file that a reading belongs to, by its first character; nullptr for a
// character in no row of the routing table and for an empty query.
const KanaFile* routereading(std::u16string_view query);

// Where a person is stored, decided alike for 登録 and for an import.
// chosen: the file the user chose (the group open in the window, a CSV row's
// file column), nullptr for none. A reading, its spaces trimmed, that routes
// to a file is stored there and nowhere else; one that routes nowhere goes
// to the chosen file.
struct PersonPlace {
    const KanaFile* file;    // nullptr: refused (otherGroup), or no file to go to
    const KanaFile* routed;  // the file the reading routes to; nullptr for none

    // The reading routes to a file other than the chosen one.
    bool otherGroup() const { return file == nullptr && routed != nullptr; }
};
PersonPlace placePerson(std::u16string_view reading, const KanaFile* chosen);

// Whether a reading can begin with the character: a hiragana letter (ぁ to ゖ),
// routed or not.
bool isHiragana(char16_t c);

}  // namespace sumetora
