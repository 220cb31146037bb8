#pragma once

#include <functional>
#include <optional>

#include <QLocalServer>
#include <QString>

#include "ui/command_line_search.h"

namespace sumetora::app {

// One window per user and data folder. A start that finds the window of its
// folder running hands it its search and ends; the first start listens for
// the later ones. The socket lives in a folder only this user may enter
// ($XDG_RUNTIME_DIR/sumetora), named after the data folder.
class SingleInstance {
public:
    // The socket's path; nothing when no private folder can be had, and the
    // program then runs without one.
    static std::optional<QString> socketPath(const QString& canonicalDataFolder);

    // Whether a running window took the search (nothing: only to the front).
    static bool handToRunningWindow(const QString& socket, const std::optional<ui::HandedSearch>& search);

    // Listens for later starts: each well-formed line reaches onSearch, each
    // other message is dropped. Gives up quietly when the socket cannot be had.
    SingleInstance(const QString& socket, std::function<void(const ui::HandedSearch&)> onSearch);

private:
    void accept();

    QLocalServer server_;
    std::function<void(const ui::HandedSearch&)> onSearch_;
};

}  // namespace sumetora::app
