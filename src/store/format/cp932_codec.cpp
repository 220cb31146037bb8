#include "store/format/cp932_codec.h"

#include <bit>
#include <stdexcept>

namespace sumetora {

static_assert(std::endian::native == std::endian::little, "char16_t text is handed to iconv as UTF-16LE");

namespace {

iconv_t openConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return cd;
}

}  // namespace

const Cp932Codec& Cp932Codec::instance()
{
    static const Cp932Codec codec;
    return codec;
}

Cp932Codec::Cp932Codec() : toCp932_(openConverter("CP932", "UTF-16LE")) {}

Cp932Codec::~Cp932Codec() { iconv_close(toCp932_); }

std::u16string Cp932Codec::decode(std::string_view bytes) const
{
    std::u16string text;
    decode(bytes, text);
    return text;
}

void Cp932Codec::decode(std::string_view bytes, std::u16string& text) const
{
    // Written through a pointer into room for one character per byte, the
    // most there can be, then cut to what was written: a list of a full file
    // decodes tens of thousands of names before the window first shows.
    text.resize(bytes.size());
    char16_t* out = text.data();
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
    text.resize(static_cast<std::size_t>(out - text.data()));
}

std::optional<std::string> Cp932Codec::encode(std::u16string_view text) const
{
    std::lock_guard lock(encodeMutex_);
    iconv(toCp932_, nullptr, nullptr, nullptr, nullptr);
    std::string bytes(text.size() * 2, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(char16_t);
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    if (iconv(toCp932_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

std::optional<std::size_t> Cp932Codec::byteLength(std::u16string_view text) const
{
    const auto bytes = encode(text);
    if (!bytes)
        return std::nullopt;
    return bytes->size();
}

}  // namespace sumetora
