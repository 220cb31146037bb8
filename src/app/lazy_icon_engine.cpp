#include "lazy_icon_engine.h"

#include <QPaintDevice>
#include <QPainter>

namespace sumetora::app {

LazyIconEngine::LazyIconEngine(QList<File> files) : files_(std::move(files)) {}

const QIcon& LazyIconEngine::loaded()
{
    if (!loaded_) {
        loaded_.emplace();
        for (const File& file : files_)
            loaded_->addFile(file.path);
    }
    return *loaded_;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // A picture of the device's pixels, as an icon of files paints itself.
    const QPixmap picture = pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state);
    painter->drawPixmap(rect, picture);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The size is already in device pixels: a ratio of 1 keeps QIcon from scaling it again.
    return loaded().pixmap(size, 1.0, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return pixmap(size, mode, state).size();
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The files stand for the normal, off look; the others are drawn from it.
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const File& file : files_)
            sizes << file.size;
    return sizes;
}

QIconEngine* LazyIconEngine::clone() const { return new LazyIconEngine(*this); }

}  // namespace sumetora::app
