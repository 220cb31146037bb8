// The contains matcher works on the field's bytes; it must answer as finding the
// query in the decoded field does. A query of a character that CP932 cannot
// encode (here: U+FFFD, what bad bytes decode to) finds nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "search/contains_matcher.h"
#include "store/format/cp932_codec.h"

using namespace sumetora;

namespace {

bool decodeThenFind(std::u16string_view query, std::string_view field)
{
    const auto& codec = Cp932Codec::instance();
    if (query.empty())
        return !field.empty();
    return codec.encode(query).has_value() && codec.decode(field).find(query) != std::u16string::npos;
}

}  // namespace

// The first byte tells how many of the following bytes are the query's
// CP932 bytes; the rest is the field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(data[0], bytes.size());
    const std::u16string query = Cp932Codec::instance().decode(bytes.substr(0, split));
    const std::string_view field = bytes.substr(split);
    FUZZ_CHECK(ContainsMatcher(query).matches(field) == decodeThenFind(query, field));
    return 0;
}
