#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/format/field_table.h"

namespace sumetora {

using FieldTexts = std::array<std::u16string, kFieldCount>;

// A person as Unicode text. Read from a file, every field keeps its padding,
// and betu keeps the record's CR LF as well.
struct PersonRecord {
    FieldTexts fields;

    std::u16string& operator[](FieldId id) { return fields[static_cast<std::size_t>(id)]; }
    const std::u16string& operator[](FieldId id) const { return fields[static_cast<std::size_t>(id)]; }
};

// Removes ASCII spaces at both ends; full-width spaces and tabs stay.
std::u16string_view trim(std::u16string_view text);

// A field's text ends before its first zero byte; the rest is CP932.
std::u16string decodeField(std::string_view fieldBytes);

// record: kRecordSize bytes.
PersonRecord decodeRecord(std::string_view record);

}  // namespace sumetora
