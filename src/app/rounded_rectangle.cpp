#include "rounded_rectangle.h"

#include <QPainter>

namespace sumetora::app {

namespace {
// The corner radius grows with the shorter side, as a drawn shape's does.
constexpr double kCornerShare = 0.12;
}  // namespace

RoundedRectangle::RoundedRectangle(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(fill_);
    const double radius = kCornerShare * std::min(width(), height());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace sumetora::app
