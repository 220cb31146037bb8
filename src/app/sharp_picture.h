#pragma once

#include <future>

#include <QImage>
#include <QPixmap>
#include <QString>

namespace sumetora::app {

// The resource of a picture drawn again at twice its size: ":/kana1.png"
// gives ":/kana1@2x.png".
QString doubleSizeResource(const QString& resource);

// A picture as designed, and drawn again at twice its size for screens of
// double pixel density, so that it is as sharp there as the text beside it.
class SharpPicture {
public:
    // Reads the designed picture now. Throws std::runtime_error when it is
    // missing.
    explicit SharpPicture(const QString& resource);

    // Starts decoding the designed picture on another thread, for a large
    // picture that the window paints only after building everything else.
    // Throws std::runtime_error when the resource is missing.
    struct InBackground {};
    SharpPicture(const QString& resource, InBackground);

    // The designed size in logical pixels, the same for both pictures.
    QSize size() const { return designed().size(); }

    // The picture to paint on a device of this pixel ratio. The larger one is
    // read on first use: most screens never need it. Throws std::runtime_error
    // when it is missing.
    const QPixmap& forRatio(qreal devicePixelRatio) const;

private:
    const QPixmap& designed() const;

    QString resource_;
    std::shared_future<QImage> decoding_;
    mutable QPixmap designed_;
    mutable QPixmap doubled_;
};

}  // namespace sumetora::app
