#include "application_setup.h"

#include <stdexcept>

#include <malloc.h>

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "fonts.h"
#include "lazy_icon_engine.h"

namespace sumetora::app {

namespace {

// Every size the program carries, so docks and menus never enlarge a small
// one; each file is named after its side, iconSIZE.png.
QIcon programIcon()
{
    QList<LazyIconEngine::File> files;
    for (const QString& file : QDir(QStringLiteral(":/")).entryList({QStringLiteral("icon*.png")})) {
        bool isNumber = false;
        const int side = QStringView(file).sliced(4, file.size() - 8).toInt(&isNumber);
        if (!isNumber)
            throw std::logic_error("the icon file " + file.toStdString() + " is not named iconSIZE.png");
        files.append({QSize(side, side), QStringLiteral(":/") + file});
    }
    return QIcon(new LazyIconEngine(std::move(files)));
}

}  // namespace

void setUpApplication(QApplication& application)
{
    // Large blocks, such as the lists of a search of a hundred thousand
    // people, always get pages of their own, handed back when freed. Left to
    // itself glibc raises this bound once the first such block is freed, and
    // every later search's lists then come from the heap and leave it larger.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setFont(applicationFont());
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("sumetora"));
}

}  // namespace sumetora::app
