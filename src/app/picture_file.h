#pragma once

#include <QImage>
#include <QString>

namespace sumetora::app {

// Reads a picture with the format its file name's suffix names. Qt left to
// itself asks every image plugin whether it can read a file before it tries
// its own PNG reader, and so loads them all, with the libraries they need.
// A null image when the file is missing or unreadable.
QImage readPicture(const QString& path);

}  // namespace sumetora::app
