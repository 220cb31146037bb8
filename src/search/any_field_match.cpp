#include "any_field_match.h"

#include <algorithm>
#include <cstring>

#include "cp932_bytes.h"
#include "record_field.h"
#include "store/format/field_table.h"

namespace sumetora {

AnyFieldMatch::AnyFieldMatch(std::u16string_view query) : contains_(query), queryBytes_(uniqueCp932Bytes(query))
{
    if (queryBytes_ && queryBytes_->empty())
        queryBytes_.reset();  // an empty query is in every record but matches only a field that is not empty
}

// One pass over the whole record: most records hold the query's bytes
// nowhere, and where they do, the field around each occurrence decides it.
bool AnyFieldMatch::matches(std::string_view record)
{
    if (!queryBytes_)
        return std::ranges::any_of(
            kFields, [&](const FieldRow& fieldRow) { return contains_.matches(trimmedField(record, fieldRow.id)); });
    const std::string& needle = *queryBytes_;
    for (std::size_t from = 0; from + needle.size() <= record.size(); ++from) {
        const void* hit = ::memmem(record.data() + from, record.size() - from, needle.data(), needle.size());
        if (!hit)
            return false;
        from = static_cast<std::size_t>(static_cast<const char*>(hit) - record.data());
        if (occursInItsField(record, from))
            return true;
    }
    return false;
}

// The occurrence at pos counts when it lies inside its field as trimmed and
// starts a character there, as the contains rule asks.
bool AnyFieldMatch::occursInItsField(std::string_view record, std::size_t pos) const
{
    const auto holder = std::ranges::find_if(
        kFields, [pos](const FieldRow& fieldRow) { return pos < fieldRow.offset + recordWidth(fieldRow); });
    if (holder == kFields.end())
        return false;
    const std::string_view field = trimmedField(record, holder->id);
    if (field.empty())
        return false;
    const auto start = static_cast<std::size_t>(field.data() - record.data());
    return pos >= start && pos + queryBytes_->size() <= start + field.size() && startsCharacter(field, pos - start);
}

}  // namespace sumetora
