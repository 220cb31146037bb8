#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "store/edits/write_status.h"
#include "store/posix/regular_file.h"

namespace sumetora {

// Line numbers count from 1; 0 means "before the first line".
struct InsertAfter {
    std::int64_t line;
    std::string text;  // CP932 bytes without line end
};
struct DropLine {
    std::int64_t line;
};
using LineChange = std::variant<InsertAfter, DropLine>;

// Rewrites the open file old, found at path, from its text lines (cut at
// each CR LF) with one line inserted or dropped; every line is written back
// with one CR LF. The new content replaces the file atomically, keeping its
// mode and owner, so a failure leaves the old bytes. When the file cannot be
// read or the new content cannot be written, nothing is changed and the
// status says why.
[[nodiscard]] WriteStatus rewriteOpenFile(const RegularFile& old, const std::filesystem::path& path,
                                          const LineChange& change);

// rewriteOpenFile by path, for tests, the fuzzer and the benchmarks: true
// when it was written. A missing file counts as empty; anything but a
// regular file is not replaced.
[[nodiscard]] bool rewritefile(const std::filesystem::path& path, const LineChange& change);

}  // namespace sumetora
