#pragma once

#include <array>
#include <cstdint>

namespace sumetora::cp932 {

// The encoding of every UTF-16 unit, generated when the program is built from
// glibc iconv's answers (make_cp932_encode_table.cpp): a byte as it is, a
// lead and trail as lead * 256 + trail, kNoCode for a unit with no code
// (surrogates too: CP932 has no character beyond the first plane).
inline constexpr std::uint16_t kNoCode = 0xFFFF;  // 0xFF leads no code
extern const std::array<std::uint16_t, 0x10000> kEncode;

}  // namespace sumetora::cp932
