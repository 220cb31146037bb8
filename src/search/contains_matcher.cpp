#include "contains_matcher.h"

#include <cstring>

#include "cp932_bytes.h"
#include "store/format/cp932_codec.h"

namespace sumetora {

ContainsMatcher::ContainsMatcher(std::u16string_view query)
    : query_(query), queryBytes_(uniqueCp932Bytes(query)),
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
    const std::string& needle = *queryBytes_;
    const char* const start = field.data();
    const char* from = start;
    for (;;) {
        const std::size_t left = field.size() - static_cast<std::size_t>(from - start);
        if (left < needle.size())
            return false;  // also keeps an empty field's null data away from memmem
        const void* hit = ::memmem(from, left, needle.data(), needle.size());
        if (!hit)
            return false;
        const auto pos = static_cast<std::size_t>(static_cast<const char*>(hit) - start);
        if (startsCharacter(field, pos))
            return true;
        from = start + pos + 1;
    }
}

}  // namespace sumetora
