/*
 * Appends a byte range of one file to another with copy_file_range, falling back to a read and
 * write loop through a kBlockSize buffer when the kernel refuses the copy for these files.
 */
#include "store/edits/copy_range.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <span>
#include <string_view>

#include <unistd.h>

#include "store/posix/fd_io.h"
#include "store/posix/retry_on_interrupt.h"
#include "store/reading/block_size.h"

namespace sumetora {

namespace {

// Copies old bytes [from, to) through a buffer, where the kernel cannot copy them itself.
bool copyThroughBuffer(int in, int out, std::uint64_t from, std::uint64_t to)
{
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (from < to) {
        // A zero-byte read before to means the source ended early, which counts as failure.
        const auto got = readFully(in, from, std::span(block.get(), std::min<std::uint64_t>(kBlockSize, to - from)));
        if (!got || *got == 0 || !writeAll(out, std::string_view(block.get(), *got)))
            return false;
        from += *got;
    }
    return true;
}

}  // namespace

bool copyRange(int in, int out, std::uint64_t from, std::uint64_t to)
{
    while (from < to) {
        // offset is the source position copy_file_range reads from; nullptr for out makes it write
        // at out's own file offset and advance it.
        auto offset = static_cast<off_t>(from);
        const ssize_t copied =
            retryOnInterrupt([&] { return ::copy_file_range(in, &offset, out, nullptr, to - from, 0); });
        if (copied < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            return copyThroughBuffer(in, out, from, to);
        if (copied <= 0)
            return false;
        from += static_cast<std::uint64_t>(copied);
    }
    return true;
}

}  // namespace sumetora
