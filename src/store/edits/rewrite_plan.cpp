#include "store/edits/rewrite_plan.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "store/reading/block_size.h"

namespace sumetora {

namespace {

// Finds line starts by reading the file forward in blocks.
class LineScanner {
public:
    LineScanner(std::uint64_t size, const BlockReader& read) : size_(size), read_(read) {}

    // Where the line after the one starting at `from` begins: past its CR LF,
    // or the file's end for a last line without one. Only a LF right after a
    // CR ends a line, and the CR may end the block before.
    std::optional<std::uint64_t> nextLineStart(std::uint64_t from)
    {
        char before = '\0';  // the byte before the bytes at hand, when it belongs to the line
        for (std::uint64_t at = from; at < size_;) {
            const auto bytes = bytesAt(at);
            if (!bytes)
                return std::nullopt;
            if (bytes->empty())
                break;
            for (std::size_t lineFeed = 0; (lineFeed = bytes->find('\n', lineFeed)) != bytes->npos; ++lineFeed) {
                if ((lineFeed > 0 ? (*bytes)[lineFeed - 1] : before) == '\r')
                    return at + lineFeed + 1;
            }
            before = bytes->back();
            at += bytes->size();
        }
        return size_;
    }

    // The offset just past the first `count` lines, or the end when there are fewer.
    std::optional<std::uint64_t> afterLines(std::int64_t count)
    {
        std::optional<std::uint64_t> at = 0;
        for (; at && count > 0 && *at < size_; --count)
            at = nextLineStart(*at);
        return at;
    }

    // True when the file is not empty and does not end with CR LF.
    std::optional<bool> lastLineUnended()
    {
        if (size_ < 2)
            return size_ == 1;
        char last[2];
        for (std::size_t got = 0; got < 2;) {
            const auto count = read_(size_ - 2 + got, std::span(last + got, 2 - got));
            if (!count || *count == 0)
                return std::nullopt;
            got += *count;
        }
        return last[0] != '\r' || last[1] != '\n';
    }

private:
    // The bytes from `at` to the end of the block that holds them, reading
    // that block first unless it is the one at hand; empty past the end.
    std::optional<std::string_view> bytesAt(std::uint64_t at)
    {
        if (at < blockStart_ || at >= blockStart_ + blockLength_) {
            const auto got = read_(at, std::span(block_.get(), std::min<std::uint64_t>(kBlockSize, size_ - at)));
            if (!got)
                return std::nullopt;
            blockStart_ = at;
            blockLength_ = *got;
        }
        return std::string_view(block_.get() + (at - blockStart_), blockStart_ + blockLength_ - at);
    }

    std::uint64_t size_;
    const BlockReader& read_;
    // No larger than the file: a small file's plan then costs no big allocation.
    std::unique_ptr<char[]> block_ =
        std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size_)));
    std::uint64_t blockStart_ = 0;
    std::size_t blockLength_ = 0;
};

}  // namespace

std::optional<RewritePlan> planRewrite(std::uint64_t size, const BlockReader& read, const LineChange& change)
{
    LineScanner scanner(size, read);
    const auto unended = scanner.lastLineUnended();
    if (!unended)
        return std::nullopt;
    std::optional<std::uint64_t> headEnd, tailStart;
    if (const auto* insert = std::get_if<InsertAfter>(&change)) {
        headEnd = tailStart = scanner.afterLines(insert->line);
    } else if (const auto line = std::get<DropLine>(change).line; line < 1) {
        headEnd = tailStart = size;  // no such line: everything is kept
    } else {
        headEnd = scanner.afterLines(line - 1);
        tailStart = headEnd && *headEnd < size ? scanner.nextLineStart(*headEnd) : headEnd;
    }
    if (!headEnd || !tailStart)
        return std::nullopt;
    return RewritePlan{*headEnd, *unended && *headEnd == size, *tailStart, *unended && *tailStart < size};
}

}  // namespace sumetora
