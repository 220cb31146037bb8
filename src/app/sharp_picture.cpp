#include "sharp_picture.h"

#include <stdexcept>

#include <QFile>

#include "picture_file.h"

namespace sumetora::app {

namespace {

[[noreturn]] void reportMissing(const QString& resource)
{
    throw std::runtime_error("missing picture " + resource.toStdString());
}

QPixmap checked(QPixmap picture, const QString& resource)
{
    if (picture.isNull())
        reportMissing(resource);
    return picture;
}

std::shared_future<QImage> decodeInBackground(const QString& resource)
{
    // A missing picture is reported at once, with the window, not in its first paint.
    if (!QFile::exists(resource))
        reportMissing(resource);
    return std::async(std::launch::async, [resource] { return readPicture(resource); });
}

}  // namespace

QString doubleSizeResource(const QString& resource)
{
    const qsizetype dot = resource.lastIndexOf(u'.');
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

SharpPicture::SharpPicture(const QString& resource)
    : resource_(resource), designed_(checked(QPixmap::fromImage(readPicture(resource)), resource))
{
}

SharpPicture::SharpPicture(const QString& resource, InBackground)
    : resource_(resource), decoding_(decodeInBackground(resource))
{
}

const QPixmap& SharpPicture::designed() const
{
    // Pixmaps belong to the window's thread: only the decoding is done elsewhere.
    if (designed_.isNull())
        designed_ = checked(QPixmap::fromImage(decoding_.get()), resource_);
    return designed_;
}

const QPixmap& SharpPicture::forRatio(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1)
        return designed();
    if (doubled_.isNull()) {
        const QString doubled = doubleSizeResource(resource_);
        doubled_ = checked(QPixmap::fromImage(readPicture(doubled)), doubled);
        // Said outright: Qt reads the ratio from "@2x" only unless told not to.
        doubled_.setDevicePixelRatio(2);
    }
    return doubled_;
}

}  // namespace sumetora::app
