/*
 * Converts between text and the _xHHHH_ escapes of workbook cells. protectEscapes works on UTF-8
 * bytes and decodeEscapes on UTF-16 units. Both return input that holds no _x unchanged.
 */
#include "xlsx_escapes.h"

#include <cctype>
#include <string_view>

#include "store/format/utf8.h"

namespace sumetora::csv {

namespace {

constexpr std::size_t kEscapeSize = 7;  // _xHHHH_

template <typename Text>
bool escapeAt(const Text& text, std::size_t at)
{
    if (at + kEscapeSize > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return false;
    for (std::size_t i = at + 2; i < at + 6; ++i)
        if (text[i] > 0x7F || !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

}  // namespace

std::string protectEscapes(const std::string& utf8)
{
    if (utf8.find("_x") == std::string::npos)
        return utf8;
    std::string out;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // Example: _x0041_ becomes _x005F_x0041_. decodeEscapes turns that back into _x0041_,
        // because the escape for the underscore ends on the underscore that starts the next run.
        if (escapeAt(utf8, at))
            out += "_x005F";
        out += utf8[at];
    }
    return out;
}

std::string decodeEscapes(const std::string& utf8)
{
    if (utf8.find("_x") == std::string::npos)
        return utf8;
    const std::u16string text = fromUtf8(utf8);
    std::u16string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!escapeAt(text, at)) {
            out += text[at];
            continue;
        }
        const std::string hex = toUtf8(std::u16string_view(text).substr(at + 2, 4));
        out += static_cast<char16_t>(std::stoul(hex, nullptr, 16));
        at += kEscapeSize - 1;
    }
    return toUtf8(out);
}

}  // namespace sumetora::csv
