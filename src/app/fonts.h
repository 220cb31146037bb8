#pragma once

#include <QFont>

#include "window_layout.h"

namespace sumetora::app {

// A bold face of the window at a point size, falling back from the named
// Windows faces to IPA's proportional faces, then to any Japanese face of
// the same kind that the system offers.
QFont windowFont(Face face, double points);

// The regular proportional Gothic for menus and message boxes; Qt's own
// default would fall back to a fixed-width Japanese face.
QFont applicationFont();

}  // namespace sumetora::app
