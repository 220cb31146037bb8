#pragma once

#include <QSettings>

namespace sumetora::app {

// ~/.config/sumetora/sumetora.conf on Linux, never beside the kana files.
QSettings userSettings();

// Whether the settings file is a regular file or missing: reading a FIFO
// there would block the start, and a device might never end. Without it
// the window opens at the standard size and place, and what the user sets
// lasts for this run.
bool settingsFileUsable();

}  // namespace sumetora::app
