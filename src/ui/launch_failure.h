#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sumetora::ui {

// The option by which the launcher, having failed to give the program its
// data folder, asks it to tell the user why: `--launch-failure KIND FOLDER`.
inline constexpr std::string_view kLaunchFailureOption = "--launch-failure";

// The message for the program's arguments (Qt's own removed) when they carry
// that option; nothing for an ordinary start.
std::optional<std::u16string> launchFailureMessage(const std::vector<std::string>& arguments);

}  // namespace sumetora::ui
