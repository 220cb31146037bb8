#include "query_folding.h"

#include "store/format/cp932_codec.h"

namespace sumetora {

std::u16string foldQuery(std::u16string_view query)
{
    const auto& codec = Cp932Codec::instance();
    if (const auto bytes = codec.encode(query))
        return codec.decode(*bytes);
    // Some character has no code: fold the others one by one. CP932 codes no
    // character beyond the BMP, so folding unit by unit leaves a surrogate,
    // paired or alone, as written.
    std::u16string folded;
    folded.reserve(query.size());
    for (const char16_t unit : query) {
        if (const auto bytes = codec.encode(std::u16string_view(&unit, 1)))
            folded += codec.decode(*bytes);
        else
            folded += unit;
    }
    return folded;
}

}  // namespace sumetora
