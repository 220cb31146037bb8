#pragma once

#include <QApplication>

namespace sumetora::app {

// What the whole program shares: Japanese texts in Qt's own dialogs and
// buttons, the proportional Gothic as the default font, the icon.
void setUpApplication(QApplication& application);

}  // namespace sumetora::app
