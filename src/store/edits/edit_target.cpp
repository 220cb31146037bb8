#include "store/edits/edit_target.h"

#include <fcntl.h>

namespace sumetora {

std::optional<std::filesystem::path> editedPath(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    auto target = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return target;
}

std::variant<EditTarget, OpenFailure> openEditTarget(const std::filesystem::path& editedPath)
{
    auto opened = openRegularFile(editedPath, O_RDWR | O_CREAT);
    if (auto* file = std::get_if<RegularFile>(&opened))
        return EditTarget{std::move(*file), editedPath};
    return std::get<OpenFailure>(opened);
}

}  // namespace sumetora
