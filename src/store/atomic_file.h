#pragma once

#include <filesystem>
#include <functional>

#include "write_status.h"

namespace sumetora {

// Writes the new content into an open file descriptor; false when it fails,
// with errno telling why.
using ContentWriter = std::function<bool(int fd)>;

// Has writeContent fill a temporary file beside path, flushes it to disk and
// renames it over path, keeping path's permissions, and its owner and group
// where the process may set them, then flushes the folder. The temporary file
// is named by temporaryPattern. On failure it is removed and path keeps its
// old content.
[[nodiscard]] WriteStatus replaceFileAtomically(const std::filesystem::path& path, const ContentWriter& writeContent);

}  // namespace sumetora
