#pragma once

#include <QProxyStyle>

namespace sumetora::app {

// The platform's own style, except that the icons of the buttons that show a
// full menu bar's or tool bar's hidden items are made when first drawn. A
// menu bar builds its button at once and the window's never shows it, and
// building that icon loads every image plugin Qt has.
class LazyStandardIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace sumetora::app
