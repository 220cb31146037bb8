#include "store/edits/rewritefile.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "store/edits/atomic_file.h"
#include "store/edits/rewrite_plan.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"
#include "store/posix/retry_on_interrupt.h"
#include "store/reading/block_size.h"

namespace sumetora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Copies old bytes [from, to) through a buffer, where the kernel cannot copy them itself.
bool copyThroughBuffer(int in, int out, std::uint64_t from, std::uint64_t to)
{
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (from < to) {
        const auto got = readFully(in, from, std::span(block.get(), std::min<std::uint64_t>(kBlockSize, to - from)));
        if (!got || *got == 0 || !writeAll(out, std::string_view(block.get(), *got)))
            return false;
        from += *got;
    }
    return true;
}

// Copies old bytes [from, to) to the end of out, inside the kernel where it can.
bool copyRange(int in, int out, std::uint64_t from, std::uint64_t to)
{
    while (from < to) {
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

bool writeNewFile(int out, const RegularFile& old, const RewritePlan& plan, const LineChange& change)
{
    const auto* insert = std::get_if<InsertAfter>(&change);
    return copyRange(old.fd.get(), out, 0, plan.headEnd) && (!plan.lineEndAfterHead || writeAll(out, kLineEnd)) &&
           (!insert || (writeAll(out, insert->text) && writeAll(out, kLineEnd))) &&
           copyRange(old.fd.get(), out, plan.tailStart, old.size) &&
           (!plan.lineEndAfterTail || writeAll(out, kLineEnd));
}

}  // namespace

WriteStatus rewriteOpenFile(const RegularFile& old, const std::filesystem::path& path, const LineChange& change)
{
    const auto plan = planRewrite(
        old.size, [&](std::uint64_t offset, std::span<char> buffer) { return readFully(old.fd.get(), offset, buffer); },
        change);
    if (!plan)
        return WriteStatus::failed;
    return replaceFileAtomically(path, old.fd, [&](int out) { return writeNewFile(out, old, *plan, change); });
}

bool rewritefile(const std::filesystem::path& path, const LineChange& change)
{
    auto opened = openRegularFile(path, O_RDONLY);
    if (std::holds_alternative<OpenFailure>(opened)) {
        if (std::get<OpenFailure>(opened) != OpenFailure::missing)
            return false;
        opened = RegularFile{UniqueFd(), 0, 0};  // a missing file counts as empty
    }
    return rewriteOpenFile(std::get<RegularFile>(opened), path, change) == WriteStatus::written;
}

}  // namespace sumetora
