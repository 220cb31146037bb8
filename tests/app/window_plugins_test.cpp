// What the window loads to show itself: no image plugin but the one for the
// painting, and Qt's own icons still drawn as the platform's style draws them.
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include "window_test_case.h"

using namespace sumetora::app;

namespace {

// The image plugins mapped into this process, by file name.
QStringList loadedImagePlugins()
{
    QStringList plugins;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const QString path = QString::fromStdString(line).section(u' ', -1);
        if (path.contains(u"/imageformats/") && !plugins.contains(path.section(u'/', -1)))
            plugins << path.section(u'/', -1);
    }
    return plugins;
}

}  // namespace

class WindowPluginsTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // First: any later test may read a picture Qt's way.
    void theShownWindowLoadsOnlyThePaintingsImagePlugin()
    {
        fixture().window().grab();
        for (const QString& plugin : loadedImagePlugins())
            QVERIFY2(plugin.startsWith(u"libqjpeg"), qPrintable(plugin));
    }

    void theMenuBarsOverflowButtonsLookAsTheStyleDrawsThem()
    {
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
        for (const QStyle::StandardPixmap button :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage expected = plain->standardIcon(button).pixmap(16).toImage();
            QVERIFY(!expected.isNull());
            QCOMPARE(style->standardIcon(button).pixmap(16).toImage(), expected);
        }
    }
};

QTEST_MAIN(WindowPluginsTest)
#include "window_plugins_test.moc"
