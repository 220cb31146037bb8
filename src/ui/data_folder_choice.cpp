#include "data_folder_choice.h"

namespace sumetora::ui {

namespace {

bool named(const std::optional<std::filesystem::path>& path) { return path && !path->empty(); }

}  // namespace

std::filesystem::path chooseDataFolder(const DataFolderPlaces& places)
{
    if (named(places.option))
        return places.current / *places.option;
    if (named(places.environment))
        return places.current / *places.environment;
    if (places.currentHoldsKanaFile)
        return places.current;
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    const bool xdgUsable = named(places.xdgDataHome) && places.xdgDataHome->is_absolute();
    return (xdgUsable ? *places.xdgDataHome : places.home / ".local/share") / "sumetora";
}

}  // namespace sumetora::ui
