#include "any_field_match.h"

#include <algorithm>

#include "cp932_bytes.h"
#include "record_field.h"

namespace sumetora {

AnyFieldMatch::AnyFieldMatch(std::u16string_view query, std::span<const FieldRow> fields)
    : contains_(query), fields_(fields)
{
    // An empty query is in every record but matches only a field that is not empty.
    if (auto bytes = uniqueCp932Bytes(query); bytes && !bytes->empty()) {
        spaceAtAnEnd_ = bytes->front() == ' ' || bytes->back() == ' ';
        queryBytes_.emplace(std::move(*bytes));
    }
}

// One pass over the fields' bytes: most records hold the query's bytes
// nowhere, and where they do, the field around each occurrence decides it.
bool AnyFieldMatch::matches(std::string_view record)
{
    if (!queryBytes_)
        return std::ranges::any_of(
            fields_, [&](const FieldRow& fieldRow) { return contains_.matches(trimmedField(record, fieldRow.id)); });
    const std::size_t first = fields_.front().offset;
    const std::string_view bytes = record.substr(first, fields_.back().offset + recordWidth(fields_.back()) - first);
    for (std::size_t from = 0;; ++from) {
        from = queryBytes_->find(bytes, from);
        if (from == ByteFinder::npos)
            return false;
        if (occursInItsField(record, first + from))
            return true;
    }
}

// The occurrence at pos counts when it lies inside its field as trimmed and
// starts a character there, as the contains rule asks. A field is cut at its
// first zero byte; its spaces at both ends matter only to a query that
// begins or ends with a space, since an occurrence of any other holds no such
// space at its ends.
bool AnyFieldMatch::occursInItsField(std::string_view record, std::size_t pos) const
{
    const auto holder = std::ranges::find_if(
        fields_, [pos](const FieldRow& fieldRow) { return pos < fieldRow.offset + recordWidth(fieldRow); });
    const std::string_view field = record.substr(holder->offset, recordWidth(*holder));
    const std::size_t at = pos - holder->offset;
    const std::size_t end = at + queryBytes_->needle().size();
    if (end > field.size() || field.substr(0, end).find('\0') != std::string_view::npos)
        return false;
    if (spaceAtAnEnd_) {
        const std::string_view trimmed = trimmedField(record, holder->id);
        if (trimmed.empty())
            return false;
        const auto start = static_cast<std::size_t>(trimmed.data() - field.data());
        if (at < start || end > start + trimmed.size())
            return false;
    }
    // Before the trimmed field's start lie only spaces, which end any
    // character, so the raw field tells character starts as the trimmed does.
    return startsCharacter(field, at);
}

}  // namespace sumetora
