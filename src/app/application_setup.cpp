#include "application_setup.h"

#include <QDir>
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
    // Every size the program carries, so docks and menus never enlarge a small one.
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/")).entryList({QStringLiteral("icon*.png")}))
        icon.addFile(QStringLiteral(":/") + file);
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("sumetora"));
}

}  // namespace sumetora::app
