#include "query_folding.h"

#include "store/cp932_codec.h"

namespace sumetora {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// How many UTF-16 units the character at the head of text (not empty) takes.
std::size_t characterUnits(std::u16string_view text)
{
    return isHighSurrogate(text[0]) && text.size() > 1 && isLowSurrogate(text[1]) ? 2 : 1;
}

}  // namespace

std::u16string foldQuery(std::u16string_view query)
{
    const auto& codec = Cp932Codec::instance();
    if (const auto bytes = codec.encode(query))
        return codec.decode(*bytes);
    // Some character has no code: fold the others one by one.
    std::u16string folded;
    folded.reserve(query.size());
    while (!query.empty()) {
        const std::u16string_view character = query.substr(0, characterUnits(query));
        const auto bytes = codec.encode(character);
        folded += bytes ? codec.decode(*bytes) : std::u16string(character);
        query.remove_prefix(character.size());
    }
    return folded;
}

}  // namespace sumetora
