/*
 * Rewrites a CR LF line file with one line inserted or dropped. The old file is opened, and
 * planRewrite reads it to find where the unchanged head ends, where the tail starts and where a CR
 * LF must be added. writeNewFile then writes head, inserted line and tail through
 * replaceFileAtomically, copying the unchanged ranges inside the kernel where possible.
 */
#include "rewritefile.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "atomic_file.h"
#include "fd_io.h"
#include "retry_on_interrupt.h"
#include "rewrite_plan.h"
#include "unique_fd.h"

namespace sumetora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The old file open for reading; a missing file, or one that is not a
// regular file, reads as empty.
struct OldFile {
    UniqueFd fd;
    std::uint64_t size = 0;
};

std::optional<OldFile> openOldFile(const std::filesystem::path& path)
{
    OldFile old{UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))};
    // A missing file, or a path through something that is not a folder, gives an old file with no
    // descriptor and size 0; any other open error fails the rewrite.
    if (!old.fd)
        return errno == ENOENT || errno == ENOTDIR ? std::optional(std::move(old)) : std::nullopt;
    struct stat info {};
    if (::fstat(old.fd.get(), &info) != 0)
        return std::nullopt;
    // A file that is not regular keeps size 0, so none of its bytes are copied.
    if (S_ISREG(info.st_mode))
        old.size = static_cast<std::uint64_t>(info.st_size);
    return old;
}

// Copies old bytes [from, to) through a buffer, where the kernel cannot copy them itself.
bool copyThroughBuffer(int in, int out, std::uint64_t from, std::uint64_t to)
{
    constexpr std::size_t kBlockSize = std::size_t{128} * 1024;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (from < to) {
        const auto got = readFully(in, from, std::span(block.get(), std::min<std::uint64_t>(kBlockSize, to - from)));
        // A read of zero bytes means the old file ended before to, and is taken as failure so that
        // the loop cannot spin.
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
        // The in-offset is passed explicitly, and the out offset is null, so the bytes go to the
        // current end of out.
        auto offset = static_cast<off_t>(from);
        const ssize_t copied =
            retryOnInterrupt([&] { return ::copy_file_range(in, &offset, out, nullptr, to - from, 0); });
        if (copied < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            return copyThroughBuffer(in, out, from, to);
        // Zero copied means the old file ended before to.
        if (copied <= 0)
            return false;
        from += static_cast<std::uint64_t>(copied);
    }
    return true;
}

bool writeNewFile(int out, const OldFile& old, const RewritePlan& plan, const LineChange& change)
{
    const auto* insert = std::get_if<InsertAfter>(&change);
    // The order is head, an optional CR LF, the inserted line with its CR LF, the tail, and an
    // optional CR LF; the && chain stops at the first failed step.
    return copyRange(old.fd.get(), out, 0, plan.headEnd) && (!plan.lineEndAfterHead || writeAll(out, kLineEnd)) &&
           (!insert || (writeAll(out, insert->text) && writeAll(out, kLineEnd))) &&
           copyRange(old.fd.get(), out, plan.tailStart, old.size) &&
           (!plan.lineEndAfterTail || writeAll(out, kLineEnd));
}

}  // namespace

bool rewritefile(const std::filesystem::path& path, const LineChange& change)
{
    const auto old = openOldFile(path);
    if (!old)
        return false;
    const auto plan = planRewrite(
        old->size,
        [&](std::uint64_t offset, std::span<char> buffer) { return readFully(old->fd.get(), offset, buffer); }, change);
    if (!plan)
        return false;
    return replaceFileAtomically(path, [&](int out) { return writeNewFile(out, *old, *plan, change); });
}

}  // namespace sumetora
