#pragma once

#include <cstdint>

#include "store/format/field_table.h"

namespace sumetora {

// Records are numbered from 1. Kept wider than the 16-bit cursor of the
// window so that a file of more than 32,767 records is still read whole.
using RecordNumber = std::int64_t;

// Where record n begins in its file.
inline std::uint64_t recordOffset(RecordNumber n) { return static_cast<std::uint64_t>(n - 1) * kRecordSize; }

}  // namespace sumetora
