#include "rewritten_content.h"

#include <cstring>

namespace sumetora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Where the line after `from`'s line begins: past its CR LF, or the end of
// bytes for a last line without one. Only a LF right after a CR ends a line.
std::size_t nextLineStart(std::string_view bytes, std::size_t from)
{
    for (std::size_t at = from; at < bytes.size();) {
        const void* found = std::memchr(bytes.data() + at, '\n', bytes.size() - at);
        if (!found)
            break;
        const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        if (lineFeed > from && bytes[lineFeed - 1] == '\r')
            return lineFeed + 1;
        at = lineFeed + 1;
    }
    return bytes.size();
}

// The byte offset just past the first `count` lines, or the end of bytes
// when it holds fewer.
std::size_t afterLines(std::string_view bytes, std::int64_t count)
{
    std::size_t at = 0;
    for (; count > 0 && at < bytes.size(); --count)
        at = nextLineStart(bytes, at);
    return at;
}

// Appends whole lines, giving a last line without CR LF its CR LF.
void appendLines(std::string& content, std::string_view lines)
{
    content += lines;
    if (!lines.empty() && !lines.ends_with(kLineEnd))
        content += kLineEnd;
}

}  // namespace

std::string rewrittenContent(std::string_view old, const LineChange& change)
{
    std::string content;
    if (const auto* insert = std::get_if<InsertAfter>(&change)) {
        content.reserve(old.size() + insert->text.size() + 2 * kLineEnd.size());
        const std::size_t at = afterLines(old, insert->line);
        appendLines(content, old.substr(0, at));
        content += insert->text;
        content += kLineEnd;
        appendLines(content, old.substr(at));
        return content;
    }
    content.reserve(old.size() + kLineEnd.size());
    const auto line = std::get<DropLine>(change).line;
    const std::size_t start = line >= 1 ? afterLines(old, line - 1) : old.size();
    if (start == old.size()) {  // no such line: everything is kept
        appendLines(content, old);
        return content;
    }
    appendLines(content, old.substr(0, start));
    appendLines(content, old.substr(nextLineStart(old, start)));
    return content;
}

}  // namespace sumetora
