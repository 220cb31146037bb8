#include "picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace sumetora::app {

PictureButton::PictureButton(SharpPicture picture, QColor face, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)), face_(face)
{
}

void PictureButton::setScale(qreal scale)
{
    scale_ = scale;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool down = isDown();
    painter.fillRect(face, face_);
    // A pressed button's picture moves one pixel down and right, like a key.
    const QPoint shift = down ? QPoint(1, 1) : QPoint();
    // Placed in whole pixels, so that a picture drawn at its own size shows pixel for pixel.
    const QSize size = (QSizeF(picture_.size()) * scale_).toSize();
    const QPoint place = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) + shift;
    const QPixmap& picture = picture_.forRatio(devicePixelRatioF() * scale_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // for ratios between the two sizes
    painter.drawPixmap(QRect(place, size), picture, picture.rect());

    const QColor light = down ? Qt::black : Qt::white;
    const QColor dark = down ? Qt::white : Qt::black;
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight() - QPoint(1, 0));
    painter.drawLine(face.topLeft(), face.bottomLeft() - QPoint(0, 1));
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    if (!down) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(face.bottomLeft() + QPoint(1, -1), face.bottomRight() - QPoint(1, 1));
        painter.drawLine(face.topRight() + QPoint(-1, 1), face.bottomRight() - QPoint(1, 1));
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = face.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace sumetora::app
