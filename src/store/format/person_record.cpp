/*
 * Turns a fixed-width record into Unicode text field by field: decodeRecord cuts each field at its
 * table offset and width, and decodeField stops it at its first zero byte before CP932 decoding.
 */
#include "store/format/person_record.h"

#include "store/format/cp932_codec.h"

namespace sumetora {

std::u16string_view trim(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    const auto last = text.find_last_not_of(u' ');
    // For "  ab " first is 2 and last is 3, so the length is 2.
    return text.substr(first, last - first + 1);
}

std::u16string decodeField(std::string_view fieldBytes)
{
    return Cp932Codec::instance().decode(fieldBytes.substr(0, fieldBytes.find('\0')));
}

PersonRecord decodeRecord(std::string_view record)
{
    PersonRecord person;
    for (const auto& fieldRow : kFields)
        person[fieldRow.id] = decodeField(record.substr(fieldRow.offset, recordWidth(fieldRow)));
    return person;
}

}  // namespace sumetora
