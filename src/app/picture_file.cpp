/*
 * Reads an image with the reader its suffix names, with format detection turned off.
 */
#include "picture_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace sumetora::app {

QImage readPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace sumetora::app
