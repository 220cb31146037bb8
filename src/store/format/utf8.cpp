/*
 * Converts between UTF-16 and UTF-8, turning unpaired surrogates, malformed sequences and values
 * past U+10FFFF into U+FFFD. toUtf8 joins surrogate pairs into one code point and hands each to
 * appendUtf8; fromUtf8 writes units straight into a presized buffer and trims it at the end.
 */
#include "store/format/utf8.h"

namespace sumetora {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c)
{
    // The byte count follows the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // else four; U+00E9 gives C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    // Three bytes per unit covers the worst case: a lone unit takes at most three bytes, and a
    // surrogate pair takes four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1])) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isHigh(u) || isLow(u) ? kReplacement : u);
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    fromUtf8(text, out);
    return out;
}

void fromUtf8(std::string_view text, std::u16string& out)
{
    // Written through a pointer into room for one unit per byte, the most
    // there can be (four bytes make two units at most), then cut to what was
    // written: a CSV import decodes every cell here.
    out.resize(text.size());
    char16_t* to = out.data();
    const auto put = [&to](char32_t c) {
        if (c < 0x10000) {
            *to++ = static_cast<char16_t>(c);
        } else {
            c -= 0x10000;
            *to++ = static_cast<char16_t>(0xD800 | (c >> 10));
            *to++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {  // the common case, without the general decoding below
            *to++ = static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // The lead's high bits give the length: 110xxxxx two, 1110xxxx three, 11110xxx four;
        // continuation bytes and F8 to FF give 0, which is invalid.
        const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // A bad sequence consumes only its lead byte, so the bytes after it are tried again as
        // leads.
        if (!valid) {
            put(kReplacement);
            ++i;
            continue;
        }
        // Surrogate code points and values past U+10FFFF, such as F4 90 80 80, become U+FFFD.
        put(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? kReplacement : c);
        i += length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

}  // namespace sumetora
