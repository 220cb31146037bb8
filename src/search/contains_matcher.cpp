/*
 * Decodes each field into one reused buffer and searches it for the query; whether CP932 can
 * encode the query is settled once, at construction, so unencodable queries fail without decoding.
 */
#include "contains_matcher.h"

#include "store/format/cp932_codec.h"

namespace sumetora {

ContainsMatcher::ContainsMatcher(std::u16string_view query)
    : query_(query), encodable_(Cp932Codec::instance().encode(query).has_value())
{
}

bool ContainsMatcher::matches(std::string_view field)
{
    if (query_.empty())
        return !field.empty();
    if (!encodable_)
        return false;
    Cp932Codec::instance().decode(field, decoded_);
    return decoded_.find(query_) != std::u16string::npos;
}

}  // namespace sumetora
