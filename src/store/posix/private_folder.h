#pragma once

#include <filesystem>

namespace sumetora {

// Makes the folder if it is missing and tells whether it is private to this
// user: a folder (not a link) of theirs that nobody else may enter. A folder
// of theirs that others may enter is closed to them first.
bool makePrivateFolder(const std::filesystem::path& folder);

}  // namespace sumetora
