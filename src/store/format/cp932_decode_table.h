#pragma once

#include <array>
#include <cstdint>

namespace sumetora::cp932 {

// The decoding of every CP932 code, generated when the program is built from
// glibc iconv's answers (make_cp932_decode_table.cpp), so that no start of
// the program spends time asking iconv for it. U+FFFD marks no character.
extern const std::array<char16_t, 256> kSingle;       // a byte on its own
extern const std::array<bool, 256> kLead;             // bytes that begin a two-byte code
extern const std::array<std::uint8_t, 256> kPairRow;  // a lead's row of kPairs; 0 for the others
extern const std::array<char16_t, 256> kPairs[];      // by row, then trail byte; row 0 is all U+FFFD

}  // namespace sumetora::cp932
