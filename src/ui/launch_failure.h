#pragma once

#include <string>

#include "store/edits/data_folder_seed.h"

namespace sumetora::ui {

// What the user is told when the program cannot work in its data folder.
std::u16string launchFailureMessage(const DataFolderProblem& problem);

}  // namespace sumetora::ui
