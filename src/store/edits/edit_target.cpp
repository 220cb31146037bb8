/*
 * Opens a kana file for reading and writing, creating it when missing, and pairs the open file
 * with the given path.
 */
#include "store/edits/edit_target.h"

#include <fcntl.h>

namespace sumetora {

std::variant<EditTarget, OpenFailure> openEditTarget(const std::filesystem::path& editedPath)
{
    auto opened = openRegularFile(editedPath, O_RDWR | O_CREAT);
    if (auto* file = std::get_if<RegularFile>(&opened))
        return EditTarget{std::move(*file), editedPath};
    return std::get<OpenFailure>(opened);
}

}  // namespace sumetora
