#pragma once

#include <optional>
#include <string_view>

#include "store/format/record_number.h"

namespace sumetora {

// Whether record (kRecordSize bytes) can be rewritten without losing or
// shifting anything: its 520 bytes hold no CR or LF and are followed by
// CR LF, no field holds a zero byte followed by any other byte (a field is
// shown only up to its first zero byte, so the rest would be lost), and the
// name does not begin with a zero byte (the list would leave the entry out
// and every later entry would stand for the wrong record).
bool isCleanRecord(std::string_view record);

// The first record of the open file that is not clean, a partial record at
// the end included; nullopt for a clean file. A failed read counts as damage
// at the record it was reading.
std::optional<RecordNumber> firstDamagedRecord(int fd);

}  // namespace sumetora
