#include "application_setup.h"

#include <stdexcept>

#include <malloc.h>

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "fonts.h"
#include "lazy_icon_engine.h"
#include "lazy_standard_icon_style.h"
#include "picture_file.h"

namespace sumetora::app {

namespace {

// Every size the program carries, so docks and menus never enlarge a small
// one; each file is named after its side, iconSIZE.png.
QIcon programIcon()
{
    QList<QSize> sizes;
    QStringList paths;
    // Filtered here: a name filter would start Qt's regular expressions, for nothing else at start.
    for (const QString& file : QDir(QStringLiteral(":/")).entryList(QDir::Files)) {
        if (!file.startsWith(u"icon") || !file.endsWith(u".png"))
            continue;
        bool isNumber = false;
        const int side = QStringView(file).sliced(4, file.size() - 8).toInt(&isNumber);
        if (!isNumber)
            throw std::logic_error("the icon file " + file.toStdString() + " is not named iconSIZE.png");
        sizes.append(QSize(side, side));
        paths.append(QStringLiteral(":/") + file);
    }
    auto make = [paths] {
        QIcon icon;
        for (const QString& path : paths)
            icon.addPixmap(QPixmap::fromImage(readPicture(path)));
        return icon;
    };
    return QIcon(new LazyIconEngine(make, std::move(sizes)));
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
    QApplication::setStyle(new LazyStandardIconStyle);
    QApplication::setFont(applicationFont());
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("sumetora"));
}

}  // namespace sumetora::app
