#include "sharp_picture.h"

#include <stdexcept>

namespace sumetora::app {

namespace {

QPixmap readPicture(const QString& resource)
{
    QPixmap picture(resource);
    if (picture.isNull())
        throw std::runtime_error("missing picture " + resource.toStdString());
    return picture;
}

}  // namespace

QString doubleSizeResource(const QString& resource)
{
    const qsizetype dot = resource.lastIndexOf(u'.');
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

SharpPicture::SharpPicture(const QString& resource) : resource_(resource), designed_(readPicture(resource)) {}

const QPixmap& SharpPicture::forRatio(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1)
        return designed_;
    if (doubled_.isNull()) {
        doubled_ = readPicture(doubleSizeResource(resource_));
        // Said outright: Qt reads the ratio from "@2x" only unless told not to.
        doubled_.setDevicePixelRatio(2);
    }
    return doubled_;
}

}  // namespace sumetora::app
