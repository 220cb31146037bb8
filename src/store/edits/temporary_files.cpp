/*
 * Names the temporary and backup files kept beside a kana file, and clears those left by earlier
 * runs. Both names share the prefix "." plus the file name plus ".sumetora-": temporaryPattern
 * adds the six X's for mkstemp, and backupPath adds "old".
 */
#include "store/edits/temporary_files.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace sumetora {

namespace {

constexpr std::string_view kRandomPart = "XXXXXX";

std::string temporaryPrefix(const std::filesystem::path& path)
{
    std::string prefix = ".";
    prefix += path.filename().string();
    prefix += ".sumetora-";
    return prefix;
}

bool isTemporaryOf(std::string_view name, std::string_view prefix)
{
    // A temporary is the prefix plus exactly six characters, so the backup's "old" ending never
    // matches here and is checked by name instead.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomPart.size())
        return false;
    const auto random = name.substr(prefix.size());
    // The cast to unsigned char keeps isalnum away from negative char values, which it does not
    // accept.
    return std::ranges::all_of(random, [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

std::string temporaryPattern(const std::filesystem::path& path)
{
    return (path.parent_path() / (temporaryPrefix(path) + std::string(kRandomPart))).string();
}

std::filesystem::path backupPath(const std::filesystem::path& path)
{
    return path.parent_path() / (temporaryPrefix(path) + "old");
}

void removeLeftoverTemporaries(const std::filesystem::path& path)
{
    // A bare file name such as "あい.txt" has an empty parent, so the current directory is scanned.
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const std::string prefix = temporaryPrefix(path);
    const std::string backup = backupPath(path).filename().string();
    std::error_code error;
    // Removal is best effort: the scan ends at the first iteration error, and failed removals are
    // ignored.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, so the is_symlink test is what spares a symlink to a
        // regular file.
        if ((isTemporaryOf(name, prefix) || name == backup) && it->is_regular_file(ignored) && !it->is_symlink(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace sumetora
