#include "any_field_test.h"

#include <algorithm>
#include <cstring>

#include "cp932_bytes.h"
#include "record_field.h"
#include "store/field_table.h"

namespace sumetora {

AnyFieldTest::AnyFieldTest(std::u16string_view query) : contains_(query), queryBytes_(uniqueCp932Bytes(query))
{
    if (queryBytes_ && queryBytes_->empty())
        queryBytes_.reset();  // an empty query is in every record but matches only a field that is not empty
}

// Most records hold the query's bytes nowhere: one pass over the whole
// record settles them before any field is cut out.
bool AnyFieldTest::matches(std::string_view record)
{
    if (queryBytes_ && !::memmem(record.data(), record.size(), queryBytes_->data(), queryBytes_->size()))
        return false;
    return std::ranges::any_of(
        kFields, [&](const FieldSpec& fieldSpec) { return contains_.matches(trimmedField(record, fieldSpec.id)); });
}

}  // namespace sumetora
