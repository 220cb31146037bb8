#include "rewritefile.h"

#include <fstream>
#include <optional>
#include <string_view>

#include "atomic_file.h"
#include "rewritten_content.h"

namespace sumetora {

namespace {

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

}  // namespace

bool rewritefile(const std::filesystem::path& path, const LineChange& change)
{
    const auto old = readWholeFile(path);
    if (!old)
        return false;
    return replaceFileAtomically(path, rewrittenContent(*old, change));
}

}  // namespace sumetora
