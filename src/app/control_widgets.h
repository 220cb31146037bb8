#pragma once

#include <QString>
#include <QWidget>

#include "window_layout.h"

namespace sumetora::app {

QString qtString(std::string_view utf8);
QString qtString(std::u16string_view text);

// The widget of one row of the layout, at its place in parent, with its
// font and colours; it is named after its control.
QWidget* createWidget(const ControlLayout& layout, QWidget* parent);

QWidget* createShape(const ShapeLayout& shape, QWidget* parent);

}  // namespace sumetora::app
