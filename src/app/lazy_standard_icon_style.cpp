#include "lazy_standard_icon_style.h"

#include <QPointer>

#include "lazy_icon_engine.h"

namespace sumetora::app {

QIcon LazyStandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                          const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Made later without the option and widget, which may be gone by then:
    // the style reads the direction from the application instead.
    auto make = [style = QPointer<QStyle>(baseStyle()), standardIcon] {
        return style ? style->standardIcon(standardIcon) : QIcon();
    };
    return QIcon(new LazyIconEngine(make, {}));
}

}  // namespace sumetora::app
