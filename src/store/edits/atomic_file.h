#pragma once

#include <filesystem>
#include <functional>

#include <stdio.h>
#include <unistd.h>

#include "store/edits/write_status.h"
#include "store/posix/unique_fd.h"

namespace sumetora {

// Writes the new content into an open file descriptor; false when it fails,
// with errno telling why.
using ContentWriter = std::function<bool(int fd)>;

// The system calls that make a replace durable and visible. A test passes
// its own, which call these, to see the order in which they are made.
struct ReplaceCalls {
    int (*sync)(int fd) = ::fsync;
    int (*rename)(const char* from, const char* to) = ::rename;
};

// Has writeContent fill a temporary file beside path, flushes it to disk and
// renames it over path, giving it old's permissions, and its owner and group
// where the process may set them (0644 and this user's when old is not
// open), then flushes the folder. The temporary file is named by
// temporaryPattern. On failure it is removed and path keeps its old content.
[[nodiscard]] WriteStatus replaceFileAtomically(const std::filesystem::path& path, const UniqueFd& old,
                                                const ContentWriter& writeContent, const ReplaceCalls& calls = {});

}  // namespace sumetora
