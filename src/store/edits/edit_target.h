#pragma once

#include <filesystem>
#include <variant>

#include "store/posix/regular_file.h"

namespace sumetora {

// A kana file opened for reading and writing, for an edit.
struct EditTarget : RegularFile {
    std::filesystem::path path;  // where its bytes are: a symlink's target, so that the link stays a link
};

// Opens the file an edit writes, creating a missing one empty.
std::variant<EditTarget, OpenFailure> openEditTarget(const std::filesystem::path& editedPath);

}  // namespace sumetora
