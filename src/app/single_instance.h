#pragma once

#include <functional>
#include <memory>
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

    // Hands the search to the running window (nothing returned: this start
    // ends) or else listens for later starts. Decided under a lock file
    // beside the socket, so that of starts at the same instant exactly one
    // listens and the others hand over to it.
    static std::unique_ptr<SingleInstance> handOverOrListen(const QString& socket,
                                                            const std::optional<ui::HandedSearch>& search);

    // Listens for later starts, taking over the socket of a window that was
    // killed. Gives up quietly when the socket cannot be had.
    explicit SingleInstance(const QString& socket);

    // Each well-formed line from a later start reaches onSearch, each other
    // message is dropped. Set once the window is built: the lines wait for
    // the event loop.
    void setOnSearch(std::function<void(const ui::HandedSearch&)> onSearch);

private:
    void accept();

    QLocalServer server_;
    std::function<void(const ui::HandedSearch&)> onSearch_;
};

}  // namespace sumetora::app
