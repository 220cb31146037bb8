#include "cp932_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "store/format/cp932_codec.h"

namespace sumetora {

namespace {

// How many byte sequences decode to each UTF-16 unit, from the codec's own table.
std::vector<std::uint8_t> countCodes()
{
    const auto& codec = Cp932Codec::instance();
    std::vector<std::uint8_t> codes(0x10000, 0);
    for (unsigned head = 0; head < 256; ++head) {
        const auto lead = static_cast<unsigned char>(head);
        if (!codec.isLeadByte(lead)) {
            ++codes[codec.single(lead)];
            continue;
        }
        for (unsigned trail = 0; trail < 256; ++trail)
            ++codes[codec.pair(lead, static_cast<unsigned char>(trail))];
    }
    codes[Cp932Codec::kInvalid] = 0;  // what bad bytes decode to: no code of its own
    return codes;
}

}  // namespace

std::optional<std::string> uniqueCp932Bytes(std::u16string_view text)
{
    static const std::vector<std::uint8_t> codes = countCodes();
    if (!std::ranges::all_of(text, [](char16_t c) { return codes[c] == 1; }))
        return std::nullopt;
    return Cp932Codec::instance().encode(text);
}

// A byte that is no lead byte always ends a character, alone or as a trail,
// so decoding can start afresh right after the last such byte before pos
// instead of at the field's start: only the run of lead bytes is walked.
bool startsCharacter(std::string_view bytes, std::size_t pos)
{
    const auto& codec = Cp932Codec::instance();
    std::size_t at = pos;
    while (at > 0 && codec.isLeadByte(static_cast<unsigned char>(bytes[at - 1])))
        --at;
    while (at < pos)
        at += codec.characterLength(bytes.substr(at));
    return at == pos;
}

}  // namespace sumetora
