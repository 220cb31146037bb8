#include "contains_matcher.h"

#include "cp932_bytes.h"
#include "store/format/cp932_codec.h"

namespace sumetora {

namespace {

std::optional<ByteFinder> finderOf(std::optional<std::string> bytes)
{
    if (!bytes)
        return std::nullopt;
    return ByteFinder(std::move(*bytes));
}

}  // namespace

ContainsMatcher::ContainsMatcher(std::u16string_view query)
    : query_(query), queryBytes_(finderOf(uniqueCp932Bytes(query))),
      encodable_(queryBytes_ || Cp932Codec::instance().encode(query))  // unique bytes are a code already
{
}

bool ContainsMatcher::matches(std::string_view field)
{
    if (query_.empty())
        return !field.empty();
    if (!encodable_)
        return false;
    if (queryBytes_)
        return bytesOccur(field);
    Cp932Codec::instance().decode(field, decoded_);
    return decoded_.find(query_) != std::u16string::npos;
}

// The bytes of a character may also appear straddling two others (a trail
// byte that looks like ASCII, or a trail and the next lead), so an occurrence
// counts only where a character starts.
bool ContainsMatcher::bytesOccur(std::string_view field) const
{
    for (std::size_t from = 0;; ++from) {
        from = queryBytes_->find(field, from);
        if (from == ByteFinder::npos)
            return false;
        if (startsCharacter(field, from))
            return true;
    }
}

}  // namespace sumetora
