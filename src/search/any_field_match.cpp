#include "any_field_match.h"

#include <algorithm>

#include "cp932_bytes.h"
#include "record_field.h"
#include "store/format/field_table.h"

namespace sumetora {

AnyFieldMatch::AnyFieldMatch(std::u16string_view query) : contains_(query)
{
    // An empty query is in every record but matches only a field that is not empty.
    if (auto bytes = uniqueCp932Bytes(query); bytes && !bytes->empty())
        queryBytes_.emplace(std::move(*bytes));
}

// One pass over the whole record: most records hold the query's bytes
// nowhere, and where they do, the field around each occurrence decides it.
bool AnyFieldMatch::matches(std::string_view record)
{
    if (!queryBytes_)
        return std::ranges::any_of(
            kFields, [&](const FieldRow& fieldRow) { return contains_.matches(trimmedField(record, fieldRow.id)); });
    for (std::size_t from = 0;; ++from) {
        from = queryBytes_->find(record, from);
        if (from == ByteFinder::npos)
            return false;
        if (occursInItsField(record, from))
            return true;
    }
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
    return pos >= start && pos + queryBytes_->needle().size() <= start + field.size() &&
           startsCharacter(field, pos - start);
}

}  // namespace sumetora
