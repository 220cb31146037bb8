#include "rewritefile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "atomic_file.h"

namespace sumetora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return error ? std::nullopt : std::optional<std::string>(std::string());
    const auto size = std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
    std::ifstream in(path, std::ios::binary);
    if (error || !in)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find(kLineEnd);
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + kLineEnd.size());
    }
    return lines;
}

void applyChange(std::vector<std::string_view>& lines, const LineChange& change)
{
    const auto count = static_cast<std::int64_t>(lines.size());
    if (const auto* insert = std::get_if<InsertAfter>(&change)) {
        const auto at = std::clamp<std::int64_t>(insert->line, 0, count);
        lines.insert(lines.begin() + at, insert->text);
    } else if (const auto line = std::get<DropLine>(change).line; line >= 1 && line <= count) {
        lines.erase(lines.begin() + (line - 1));
    }
}

}  // namespace

bool rewritefile(const std::filesystem::path& path, const LineChange& change)
{
    const auto old = readWholeFile(path);
    if (!old)
        return false;
    auto lines = splitLines(*old);
    applyChange(lines, change);
    std::string content;
    content.reserve(old->size() + 2 * kLineEnd.size() + 600);
    for (const auto line : lines) {
        content += line;
        content += kLineEnd;
    }
    return replaceFileAtomically(path, content);
}

}  // namespace sumetora
