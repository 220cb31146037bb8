#include "lazy_icon_engine.h"

#include <QPaintDevice>
#include <QPainter>

namespace sumetora::app {

LazyIconEngine::LazyIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
    : make_(std::move(make)), sizes_(std::move(sizes))
{
}

const QIcon& LazyIconEngine::made()
{
    if (!made_)
        made_ = make_();
    return *made_;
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
    return made().pixmap(size, 1.0, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return pixmap(size, mode, state).size();
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (sizes_.isEmpty())
        return made().availableSizes(mode, state);
    // The known sizes stand for the normal, off look; the others are drawn from it.
    return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>();
}

QIconEngine* LazyIconEngine::clone() const { return new LazyIconEngine(*this); }

}  // namespace sumetora::app
