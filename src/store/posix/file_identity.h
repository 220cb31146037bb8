#pragma once

#include <cstdint>
#include <filesystem>

namespace sumetora {

// Which file a path holds: a batch's undo finds the file it wrote by it, the
// window's list of names knows by it that the file is still the one it read,
// and any save in between (a rewrite makes a new file, a write in place a new
// change time) tells it apart.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Which file an open descriptor, or a path, holds now; all zero when it
// cannot be told.
FileIdentity identityOf(int fd);
FileIdentity identityAt(const std::filesystem::path& path);

}  // namespace sumetora
