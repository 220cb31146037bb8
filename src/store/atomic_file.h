#pragma once

#include <filesystem>
#include <string_view>

namespace sumetora {

// Writes content to a temporary file beside path, flushes it to disk and
// renames it over path, keeping path's permissions, and its owner and group
// where the process may set them. The temporary file is named by
// temporaryPattern. On failure it is removed and path keeps its old content.
[[nodiscard]] bool replaceFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace sumetora
