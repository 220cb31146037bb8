#include "client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "window_layout.h"

namespace sumetora::app {

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent), painting_(QString::fromUtf8(kPainting.data(), kPainting.size()), SharpPicture::InBackground())
{
    setFixedSize(kClientWidth, kClientHeight);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(kClientBackground));
    // Between the two sizes (a ratio of 1.5) the larger picture is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, painting_.forRatio(devicePixelRatioF()));
}

}  // namespace sumetora::app
