#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "store/format/record_number.h"
#include "store/posix/fd_io.h"
#include "store/reading/block_size.h"

namespace sumetora {

// Reads the open file from its start, kBlockSize bytes at a time, and hands
// visit(n, bytes) each whole record in order, then the bytes after the last
// whole one (fewer than a record; none when the file ends on a whole record).
// False when a read failed; the records before it have been visited.
template <typename Visit>
bool scanRecordBlocks(int fd, Visit&& visit)
{
    // Left unfilled: a small file then touches only the few pages it is read into.
    const auto storage = std::make_unique_for_overwrite<char[]>(kBlockSize);
    const std::span<char> block(storage.get(), kBlockSize);
    RecordNumber next = 1;
    for (std::uint64_t offset = 0;; offset += kBlockSize) {
        const auto got = readFully(fd, offset, block);
        if (!got)
            return false;
        const std::size_t whole = *got / kRecordSize;
        for (std::size_t i = 0; i < whole; ++i)
            visit(next++, std::string_view(block.data() + i * kRecordSize, kRecordSize));
        if (*got < kBlockSize) {
            visit(next, std::string_view(block.data() + whole * kRecordSize, *got - whole * kRecordSize));
            return true;
        }
    }
}

}  // namespace sumetora
