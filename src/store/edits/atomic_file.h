#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include <stdio.h>
#include <unistd.h>

#include "store/edits/write_status.h"
#include "store/posix/unique_fd.h"

namespace sumetora {

// Writes the new content into an open file descriptor; false when it fails,
// with errno telling why.
using ContentWriter = std::function<bool(int fd)>;

// The system calls that make a change durable and visible. A test passes its
// own, which call these, to see the order in which they are made or to make
// one of them fail.
// rename(2) that fails with EEXIST instead of replacing what stands at to.
int renameNoReplace(const char* from, const char* to);

struct ReplaceCalls {
    int (*sync)(int fd) = ::fsync;
    int (*rename)(const char* from, const char* to) = ::rename;
    int (*link)(const char* from, const char* to) = ::link;
    int (*unlink)(const char* path) = ::unlink;
    int (*renameWithoutReplacing)(const char* from, const char* to) = renameNoReplace;
};

// A temporary file beside a file to replace, written but not yet flushed.
struct FilledTemporary {
    std::string name;
    UniqueFd fd;
};

// Has writeContent fill a new temporary file beside path, named by
// temporaryPattern, giving it old's permissions, and its owner and group
// where the process may set them (0644 and this user's when old is not
// open), and starts its writing to disk without waiting for it. Returns the
// file, or why it failed, the temporary then removed.
std::variant<FilledTemporary, WriteStatus> fillTemporary(const std::filesystem::path& path, const UniqueFd& old,
                                                         const ContentWriter& writeContent);

// Waits until the temporary is on disk and closes it. Returns its name, or
// why it failed, the temporary then removed.
std::variant<std::string, WriteStatus> flushTemporary(FilledTemporary temporary, const ReplaceCalls& calls = {});

// fillTemporary, then flushTemporary.
std::variant<std::string, WriteStatus> writeTemporary(const std::filesystem::path& path, const UniqueFd& old,
                                                      const ContentWriter& writeContent,
                                                      const ReplaceCalls& calls = {});

// Flushes a folder's entries to disk; false when the flush failed.
bool syncFolder(const std::filesystem::path& folder, const ReplaceCalls& calls = {});

// writeTemporary, then renames the temporary over path and flushes the
// folder. On failure the temporary file is removed and path keeps its old
// content.
[[nodiscard]] WriteStatus replaceFileAtomically(const std::filesystem::path& path, const UniqueFd& old,
                                                const ContentWriter& writeContent, const ReplaceCalls& calls = {});

}  // namespace sumetora
