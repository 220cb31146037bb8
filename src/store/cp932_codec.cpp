/*
 * Converts between CP932 bytes and UTF-16 text through one shared codec. Decoding uses tables
 * built at construction by asking iconv about every single byte and, for each lead byte, every
 * trail byte. Encoding runs one iconv converter kept open for the codec's life, behind a mutex
 * because its state is shared.
 */
#include "cp932_codec.h"

#include <bit>
#include <cerrno>
#include <stdexcept>

namespace sumetora {

// The text's memory goes to iconv as UTF-16LE, which matches char16_t only on little-endian
// machines.
static_assert(std::endian::native == std::endian::little, "char16_t text is handed to iconv as UTF-16LE");

namespace {

iconv_t openConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return cd;
}

enum class Outcome { decoded, incomplete, invalid };

// Decodes one complete byte sequence; true only when iconv took all of it and gave one UTF-16 unit.
Outcome decodeOne(iconv_t cd, const unsigned char* bytes, std::size_t length, char16_t& out)
{
    // Null arguments reset the converter's state so that no earlier call affects this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
    std::size_t inLeft = length;
    char16_t buffer[4];
    char* outPtr = reinterpret_cast<char*>(buffer);
    std::size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return errno == EINVAL ? Outcome::incomplete : Outcome::invalid;
    // Refuses a decoding that leaves bytes unused or gives anything but exactly one unit, such as
    // a surrogate pair.
    if (inLeft != 0 || outPtr != reinterpret_cast<char*>(buffer + 1))
        return Outcome::invalid;
    out = buffer[0];
    return Outcome::decoded;
}

}  // namespace

const Cp932Codec& Cp932Codec::instance()
{
    static const Cp932Codec codec;
    return codec;
}

Cp932Codec::Cp932Codec() : pairs_(256 * 256, kInvalid), toCp932_(openConverter("CP932", "UTF-16LE"))
{
    buildDecodeTable();
}

Cp932Codec::~Cp932Codec() { iconv_close(toCp932_); }

void Cp932Codec::buildDecodeTable()
{
    iconv_t cd = openConverter("UTF-16LE", "CP932");
    // 256 single-byte probes, then 256 more for each lead byte; pairs that do not decode keep
    // kInvalid.
    for (unsigned lead = 0; lead < 256; ++lead) {
        unsigned char one[1] = {static_cast<unsigned char>(lead)};
        char16_t unit = kInvalid;
        const Outcome outcome = decodeOne(cd, one, 1, unit);
        single_[lead] = outcome == Outcome::decoded ? unit : kInvalid;
        lead_[lead] = outcome == Outcome::incomplete;
        if (!lead_[lead])
            continue;
        for (unsigned trail = 0; trail < 256; ++trail) {
            unsigned char two[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
            if (decodeOne(cd, two, 2, unit) == Outcome::decoded)
                pairs_[lead * 256 + trail] = unit;
        }
    }
    iconv_close(cd);
}

std::u16string Cp932Codec::decode(std::string_view bytes) const
{
    std::u16string text;
    decode(bytes, text);
    return text;
}

void Cp932Codec::decode(std::string_view bytes, std::u16string& text) const
{
    // Clearing instead of replacing keeps text's capacity, so a caller that reuses one buffer
    // avoids an allocation per field.
    text.clear();
    while (!bytes.empty()) {
        const auto head = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = characterLength(bytes);
        text.push_back(length == 2 ? pair(head, static_cast<unsigned char>(bytes[1])) : single_[head]);
        bytes.remove_prefix(length);
    }
}

std::optional<std::string> Cp932Codec::encode(std::u16string_view text) const
{
    std::lock_guard lock(encodeMutex_);
    iconv(toCp932_, nullptr, nullptr, nullptr, nullptr);
    // Two bytes per UTF-16 unit is enough, since a CP932 character is at most two bytes.
    std::string bytes(text.size() * 2, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(char16_t);
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    // Any character without a code fails the whole text.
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
