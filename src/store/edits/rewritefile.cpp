/*
 * Rewrites a kana file with one line inserted or dropped. planRewrite first scans the old file
 * through readFully to find where the kept head ends and the kept tail starts.
 * replaceFileAtomically is then given writeNewFile, which writes onto the output descriptor the
 * head, a CR LF if the plan asks for one, any inserted line with its CR LF, the tail, and a final
 * CR LF if needed.
 */
#include "store/edits/rewritefile.h"

#include <optional>
#include <string_view>

#include <fcntl.h>

#include "store/edits/atomic_file.h"
#include "store/edits/copy_range.h"
#include "store/edits/rewrite_plan.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"

namespace sumetora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool writeNewFile(int out, const RegularFile& old, const RewritePlan& plan, const LineChange& change)
{
    const auto* insert = std::get_if<InsertAfter>(&change);
    // The && chain stops at the first copy or write that fails and returns false, so later parts
    // are never written after a failed one.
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
