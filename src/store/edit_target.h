#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "unique_fd.h"

namespace sumetora {

// A kana file opened for an edit.
struct EditTarget {
    std::filesystem::path path;  // where its bytes are: a symlink's target, so that the link stays a link
    UniqueFd fd;                 // open for reading and writing
    std::uint64_t size;
    std::uint64_t links;  // hard links to its bytes
};

// Opens a kana file for reading and writing, creating a missing one empty.
// nullopt when it cannot be written or is no regular file (a FIFO, a device,
// a socket, a folder, a dangling link); opening never blocks, and nothing is
// read before the type is known.
std::optional<EditTarget> openEditTarget(const std::filesystem::path& path);

}  // namespace sumetora
