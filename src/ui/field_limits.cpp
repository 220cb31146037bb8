/*
 * Counts the CP932 bytes a text is stored as, and checks that typing over a selection keeps a
 * field within its width.
 */
#include "field_limits.h"

#include "store/format/cp932_codec.h"

namespace sumetora::ui {

std::size_t storedLength(std::u16string_view text)
{
    const Cp932Codec& codec = Cp932Codec::instance();
    if (const auto length = codec.byteLength(text))
        return *length;
    // Encoding the whole text failed: count character by character, a surrogate pair as one,
    // anything unencodable as two.
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] < 0xDC00;
        const std::u16string_view character = text.substr(i, pair ? 2 : 1);
        length += codec.byteLength(character).value_or(2);
        i += pair ? 1 : 0;
    }
    return length;
}

bool typingFits(FieldId field, std::u16string_view text, std::u16string_view selected, std::u16string_view typed)
{
    return storedLength(text) - storedLength(selected) + storedLength(typed) <= sumetora::field(field).width;
}

}  // namespace sumetora::ui
