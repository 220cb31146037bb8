#pragma once

#include <cstddef>

#include "store/format/field_table.h"

namespace sumetora {

// Every read and copy of a kana file moves this many bytes at a time: whole
// records, so that a block never cuts one, and enough of them that reading a
// full file takes a few dozen system calls.
inline constexpr std::size_t kBlockRecords = 2048;
inline constexpr std::size_t kBlockSize = kBlockRecords * kRecordSize;

}  // namespace sumetora
