#include "store/format/cp932_codec.h"

namespace sumetora {

const Cp932Codec& Cp932Codec::instance()
{
    static const Cp932Codec codec;
    return codec;
}

std::u16string Cp932Codec::decode(std::string_view bytes) const
{
    std::u16string text;
    decode(bytes, text);
    return text;
}

void Cp932Codec::decode(std::string_view bytes, std::u16string& text) const
{
    text.clear();
    appendDecoded(bytes, text);
}

void Cp932Codec::appendDecoded(std::string_view bytes, std::u16string& text) const
{
    // Written through a pointer into room for one character per byte, the
    // most there can be, then cut to what was written: a list of a full file
    // decodes tens of thousands of names before the window first shows.
    const std::size_t before = text.size();
    text.resize(before + bytes.size());
    const char16_t* end = decodeInto(bytes, text.data() + before);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

char16_t* Cp932Codec::decodeInto(std::string_view bytes, char16_t* out) const
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto head = static_cast<unsigned char>(bytes[at]);
        if (isLeadByte(head) && at + 1 < bytes.size()) {
            const char16_t character = pair(head, static_cast<unsigned char>(bytes[at + 1]));
            if (character != kInvalid) {
                *out++ = character;
                at += 2;
                continue;
            }
        }
        *out++ = single(head);
        ++at;
    }
    return out;
}

std::optional<std::string> Cp932Codec::encode(std::u16string_view text) const
{
    std::string bytes;
    if (!appendEncoded(text, bytes))
        return std::nullopt;
    return bytes;
}

bool Cp932Codec::appendEncoded(std::u16string_view text, std::string& bytes) const
{
    // Written through a pointer into room for two bytes per unit, the most
    // there can be, then cut to what was written.
    const std::size_t before = bytes.size();
    bytes.resize(before + text.size() * 2);
    char* out = bytes.data() + before;
    for (const char16_t unit : text) {
        const std::uint16_t code = cp932::kEncode[unit];
        if (code == cp932::kNoCode) {
            bytes.resize(before);
            return false;
        }
        if (code > 0xFF)
            *out++ = static_cast<char>(code >> 8);
        *out++ = static_cast<char>(code & 0xFF);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return true;
}

std::optional<std::size_t> Cp932Codec::byteLength(std::u16string_view text) const
{
    std::size_t length = 0;
    for (const char16_t unit : text) {
        const std::uint16_t code = cp932::kEncode[unit];
        if (code == cp932::kNoCode)
            return std::nullopt;
        length += code > 0xFF ? 2 : 1;
    }
    return length;
}

}  // namespace sumetora
