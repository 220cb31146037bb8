#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "store/posix/regular_file.h"

namespace sumetora {

// Where an edit of path writes: a symlink's target, so that the link stays a
// link and every window that writes one file locks and cleans up the one
// folder that holds it; path itself otherwise. nullopt for a dangling link.
std::optional<std::filesystem::path> editedPath(const std::filesystem::path& path);

// A kana file opened for reading and writing, for an edit.
struct EditTarget : RegularFile {
    std::filesystem::path path;  // where its bytes are (editedPath)
};

// Opens the file an edit writes (editedPath), creating a missing one empty.
std::variant<EditTarget, OpenFailure> openEditTarget(const std::filesystem::path& editedPath);

}  // namespace sumetora
