#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "store/format/person_record.h"

namespace sumetora {

// Why a field's text cannot be stored; the window puts it into words.
enum class RefusalReason { unusableCharacter, tooLong };

struct Refusal {
    FieldId field;
    RefusalReason reason;
    bool operator==(const Refusal&) const = default;
};

// The record line (kLineSize bytes of CP932, no line end) composed from the
// eleven box texts exactly as typed, or the refusal of the first field, in
// table order, that cannot be stored: a character CP932 lacks, a CR, LF or
// NUL (they would break the line numbering), or a text longer than its width.
std::variant<std::string, Refusal> makeline(const FieldTexts& texts);

// A record as stored: line followed by its CR LF, added to the end of
// records. The one place a record's line end is added.
void appendRecord(std::string& records, std::string_view line);

// appendRecord to nothing: the one record of line.
std::string recordOf(std::string_view line);

// The fields of a record to write back exactly as they are stored.
using KeptFields = std::bitset<kFieldCount>;

// The record line to write over `stored` (a record as read): a field marked
// in `kept` is copied byte for byte from it, so a field the user left alone
// keeps the codes whichever program wrote it chose for its characters; the
// others are composed from `texts` as above and may be refused. A kept field
// that `stored` is too short to hold is composed from its text instead.
std::variant<std::string, Refusal> makeline(const FieldTexts& texts, std::string_view stored, KeptFields kept);

// The record of makeline(texts), its line end included, composed straight
// onto the end of records, for a writer of many records that keeps no line
// of its own; on a refusal records is left as it was.
std::optional<Refusal> appendRecordOf(std::string& records, const FieldTexts& texts);

}  // namespace sumetora
