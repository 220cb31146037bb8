#pragma once

#include <optional>

#include <QStringList>

#include "ui/command_line_search.h"

namespace sumetora::app {

// What the command line asks for.
struct StartRequest {
    std::optional<QString> dataFolder;  // --data
    std::optional<ui::HandedSearch> search;
};

// Prints the help or the version and exits when asked to; before the window
// toolkit starts, so that both work without a display.
void answerHelpAndVersion(int argc, char* argv[]);

// Reads the command line once the application runs (Qt's own options taken
// out); a refused one is told on stderr and ends the program.
StartRequest readCommandLine(const QStringList& arguments);

}  // namespace sumetora::app
