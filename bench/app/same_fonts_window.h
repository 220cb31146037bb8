#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/fonts.h"
#include "app/window_layout.h"

// An empty main window of the program window's size, with a menu bar and one
// line in each face the program's window shows at each of its sizes: what the
// window's size and fonts cost before any of its controls, pictures or data.
inline void setUpSameFontsWindow(QMainWindow& window)
{
    using sumetora::app::Face;
    window.menuBar()->addMenu(QStringLiteral("ファイル"));
    auto* client = new QWidget(&window);
    client->setFixedSize(sumetora::app::kClientWidth, sumetora::app::kClientHeight);
    auto* lines = new QVBoxLayout(client);
    for (const auto& [face, points] : {std::pair{Face::gothic, 9.0}, std::pair{Face::mincho, 9.75},
                                       std::pair{Face::mincho, 11.25}, std::pair{Face::mincho, 14.25}}) {
        auto* line = new QLabel(QStringLiteral("検索オプション　読みを入力　生年　没年"), client);
        line->setFont(sumetora::app::windowFont(face, points));
        lines->addWidget(line);
    }
    window.setCentralWidget(client);
}
