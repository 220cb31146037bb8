/*
 * Reads a record's birth and death fields, decodes them from CP932 and turns them into a LifeSpan
 * of years.
 */
#include "life_span.h"

#include <string>

#include "record_field.h"
#include "store/format/cp932_codec.h"
#include "store/format/year_value.h"

namespace sumetora {

std::optional<LifeSpan> lifeSpan(std::string_view record)
{
    std::u16string born;
    std::u16string died;
    Cp932Codec::instance().decode(trimmedField(record, FieldId::seinen), born);
    Cp932Codec::instance().decode(trimmedField(record, FieldId::botunen), died);
    const auto bornYear = knownYear(born);
    const auto diedYear = knownYear(died);
    // A span needs both years; a record missing either gives nothing, as a number in only one year
    // cannot bound a life.
    if (!bornYear || !diedYear)
        return std::nullopt;
    return LifeSpan{*bornYear, *diedYear, isUncertainYear(born) || isUncertainYear(died)};
}

}  // namespace sumetora
