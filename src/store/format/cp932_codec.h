#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/format/cp932_decode_table.h"
#include "store/format/cp932_encode_table.h"

namespace sumetora {

// CP932 (Microsoft's Shift_JIS) as glibc's iconv table "CP932" has it.
// Both ways go through tables made from iconv's own answers when the program
// is built, so they are cheap enough to run over every record of a search or
// an import and cost nothing at start. Encoding is strict: a character with
// no code is reported.
class Cp932Codec {
public:
    static constexpr char16_t kInvalid = u'\uFFFD';

    static const Cp932Codec& instance();

    // Bytes that are not valid CP932, a lead byte cut off at the end included,
    // decode to one U+FFFD per bad byte.
    std::u16string decode(std::string_view bytes) const;
    // The same into text, replacing its content and reusing its storage.
    void decode(std::string_view bytes, std::u16string& text) const;
    // The same added to the end of text.
    void appendDecoded(std::string_view bytes, std::u16string& text) const;
    // The same written at out, which has room for one unit per byte (the most
    // there can be); returns the end of what was written. For text made of
    // several decoded parts, sized once.
    char16_t* decodeInto(std::string_view bytes, char16_t* out) const;

    // How many bytes the character at the head of bytes (not empty) takes:
    // 2 for a lead byte with a valid trail, else 1. A bad pair costs only its
    // lead byte, so the next byte is read afresh.
    std::size_t characterLength(std::string_view bytes) const
    {
        const auto head = static_cast<unsigned char>(bytes[0]);
        return isLeadByte(head) && bytes.size() > 1 && pair(head, static_cast<unsigned char>(bytes[1])) != kInvalid ? 2
                                                                                                                    : 1;
    }

    // nullopt when some character has no CP932 code. The one encoder of the
    // program: every record written is encoded here.
    std::optional<std::string> encode(std::u16string_view text) const;
    // The same added to the end of bytes; false, bytes as they were, when
    // some character has no code.
    bool appendEncoded(std::u16string_view text, std::string& bytes) const;
    std::optional<std::size_t> byteLength(std::u16string_view text) const;

    // The decode table, for scanners that walk raw bytes themselves.
    bool isLeadByte(unsigned char byte) const { return cp932::kLead[byte]; }
    char16_t single(unsigned char byte) const { return cp932::kSingle[byte]; }
    char16_t pair(unsigned char lead, unsigned char trail) const { return cp932::kPairs[cp932::kPairRow[lead]][trail]; }

    Cp932Codec(const Cp932Codec&) = delete;
    Cp932Codec& operator=(const Cp932Codec&) = delete;

private:
    Cp932Codec() = default;
};

}  // namespace sumetora
