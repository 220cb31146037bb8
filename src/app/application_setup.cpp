#include "application_setup.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "fonts.h"

namespace sumetora::app {

void setUpApplication(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setFont(applicationFont());
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon16.png"));
    icon.addFile(QStringLiteral(":/icon32.png"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("sumetora"));
}

}  // namespace sumetora::app
