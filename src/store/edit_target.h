#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "unique_fd.h"

namespace sumetora {

// Where an edit of path writes: a symlink's target, so that the link stays a
// link and every window that writes one file locks and cleans up the one
// folder that holds it; path itself otherwise. nullopt for a dangling link.
std::optional<std::filesystem::path> editedPath(const std::filesystem::path& path);

// A kana file opened for an edit.
struct EditTarget {
    std::filesystem::path path;  // where its bytes are (editedPath)
    UniqueFd fd;                 // open for reading and writing
    std::uint64_t size;
    std::uint64_t links;  // hard links to its bytes
};

// Opens the file an edit writes (editedPath) for reading and writing,
// creating a missing one empty. nullopt when it cannot be written or is no
// regular file (a FIFO, a device, a socket, a folder); opening never blocks,
// and nothing is read before the type is known.
std::optional<EditTarget> openEditTarget(const std::filesystem::path& editedPath);

}  // namespace sumetora
