#pragma once

#include <filesystem>
#include <optional>

namespace sumetora::ui {

// What the program knows at its start about where the data may be.
struct DataFolderPlaces {
    std::optional<std::filesystem::path> option;       // --data
    std::optional<std::filesystem::path> environment;  // SUMETORA_DATA
    std::filesystem::path current;                     // the folder it was started in
    bool currentHoldsKanaFile = false;
    std::optional<std::filesystem::path> xdgDataHome;  // XDG_DATA_HOME
    std::filesystem::path home;                        // HOME
};

// The data folder: the one named by --data, else by SUMETORA_DATA, else the
// current folder when it holds a kana file, else the user's data folder. A
// folder named by the user may be empty; the current folder is taken only
// when it plainly is a dictionary, so a start from anywhere else never makes
// kana files there. Relative names are taken from the current folder.
std::filesystem::path chooseDataFolder(const DataFolderPlaces& places);

}  // namespace sumetora::ui
