/*
 * Paints the background colour and the painting beneath every control, and rescales the whole area
 * when the zoom changes. zoom finds each child by the object name that createWidget gave it, so it
 * can only run once the controls are built. It also stores the scale that paintEvent applies to
 * both the painter and the picture's requested ratio.
 */
#include "client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "control_widgets.h"
#include "fonts.h"
#include "picture_button.h"
#include "ui/zoom.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

QRect zoomed(int x, int y, int width, int height, int percent)
{
    return {ui::zoomed(x, percent), ui::zoomed(y, percent), ui::zoomed(width, percent), ui::zoomed(height, percent)};
}

}  // namespace

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent), painting_(QString::fromUtf8(kPainting.data(), kPainting.size()), SharpPicture::InBackground())
{
    setFixedSize(kClientWidth, kClientHeight);
}

void ClientArea::zoom(int percent)
{
    // Kept for paintEvent and for the fonts' point sizes; 150 percent gives 1.5.
    scale_ = percent / 100.0;
    setFixedSize(ui::zoomed(kClientWidth, percent), ui::zoomed(kClientHeight, percent));
    const auto child = [this](std::string_view name) {
        return findChild<QWidget*>(qtString(name), Qt::FindDirectChildrenOnly);
    };
    const ShapeLayout& shape = kSearchBackdrop;
    child(shape.name)->setGeometry(zoomed(shape.x, shape.y, shape.width, shape.height, percent));
    for (const ControlLayout& row : kLayout) {
        QWidget* widget = child(ui::controlRow(row.id).name);
        widget->setGeometry(zoomed(row.x, row.y, row.width, row.height, percent));
        widget->setFont(windowFont(row.face, row.points * scale_));
        if (widgetKind(row) == WidgetKind::pictureButton)
            static_cast<PictureButton*>(widget)->setScale(scale_);
    }
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(kClientBackground));
    // Between the two sizes (a ratio of 1.5) the larger picture is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
    // The picture is requested for the screen's ratio times the zoom, so 150 percent on a ratio-1
    // screen asks for 1.5, while the painter's scale lets it be drawn at layout coordinates.
    painter.drawPixmap(0, 0, painting_.forRatio(devicePixelRatioF() * scale_));
}

}  // namespace sumetora::app
