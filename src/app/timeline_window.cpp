#include "timeline_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QShortcut>
#include <QSvgGenerator>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "control_widgets.h"
#include "user_settings.h"

namespace sumetora::app {

namespace {

constexpr int kAxisHeight = 36;  // the year ticks and the era names above the rows
constexpr double kZoomStep = 1.25;
const QString kSizeKey = QStringLiteral("timeline/size");

// A bar's colour follows its 区分: one hue per period of the era table,
// grey for a 区分 that is none of them.
QColor kubunColour(std::u16string_view kubun)
{
    for (std::size_t i = 0; i < ui::kEraBands.size(); ++i)
        if (ui::kEraBands[i].name == kubun)
            return QColor::fromHsv(static_cast<int>(i * 360 / ui::kEraBands.size()), 140, 200);
    return QColor(150, 150, 150);
}

QColor bandColour(std::size_t index) { return index % 2 == 0 ? QColor(240, 240, 232) : QColor(228, 234, 240); }

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Base);
    setMinimumSize(320, 200);
}

void TimelineView::setPeople(std::vector<ui::TimelinePerson> people, std::function<void(const FoundRecord&)> pick)
{
    const double pixels = layout_.pixelsPerYear();
    layout_ = ui::TimelineLayout(std::move(people));
    layout_.setPixelsPerYear(pixels);
    pick_ = std::move(pick);
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TimelineView::zoomBy(double factor)
{
    const double centreYear =
        layout_.firstYear() + (horizontalScrollBar()->value() + viewport()->width() / 2.0) / layout_.pixelsPerYear();
    layout_.setPixelsPerYear(layout_.pixelsPerYear() * factor);
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(layout_.x(centreYear) - viewport()->width() / 2.0));
    viewport()->update();
}

void TimelineView::updateScrollBars()
{
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(layout_.width()) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, layout_.height() - (viewport()->height() - kAxisHeight)));
    verticalScrollBar()->setPageStep(viewport()->height() - kAxisHeight);
    verticalScrollBar()->setSingleStep(ui::TimelineLayout::kRowHeight);
}

void TimelineView::paintChart(QPainter& painter, double left, int top, double width, int height) const
{
    const int rowsHeight = height - kAxisHeight;
    for (const ui::BandPlace& band : layout_.bandsIn(left, width)) {
        const auto index = static_cast<std::size_t>(band.band - ui::kEraBands.data());
        const QRectF area(band.left - left, band.band->inner ? kAxisHeight / 2.0 : 0, band.width,
                          band.band->inner ? kAxisHeight / 2.0 : height);
        painter.fillRect(area, band.band->inner ? QColor(245, 220, 210) : bandColour(index));
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(area.adjusted(3, 0, 0, 0).topLeft() + QPointF(0, 14), qtString(band.band->name));
    }
    painter.setPen(QColor(120, 120, 120));
    for (const ui::AxisTick& tick : layout_.ticksIn(left, width)) {
        const double x = tick.x - left;
        painter.drawLine(QPointF(x, kAxisHeight - 8), QPointF(x, height));
        painter.drawText(QPointF(x + 2, kAxisHeight - 2), QString::number(tick.year));
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const auto nameWidth = [&](std::u16string_view name) { return metrics.horizontalAdvance(qtString(name)); };
    painter.save();
    painter.setClipRect(QRectF(0, kAxisHeight, width, rowsHeight));
    for (const ui::BarPlace& bar : layout_.barsIn(top, rowsHeight, nameWidth)) {
        const ui::TimelinePerson& person = layout_.dated()[bar.row];
        const QRectF area(bar.left - left, bar.top - top + kAxisHeight + 2, bar.width,
                          ui::TimelineLayout::kRowHeight - 4);
        const QColor colour = kubunColour(person.kubun);
        if (person.uncertainEnd()) {  // the end fades out where it is not known
            QLinearGradient fade(area.topLeft(), area.topRight());
            fade.setColorAt(0, colour);
            fade.setColorAt(0.6, colour);
            fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 40));
            painter.fillRect(area, fade);
        } else {
            painter.fillRect(area, colour);
        }
        painter.setPen(Qt::black);
        const QPointF namePlace = bar.nameInside ? area.topLeft() + QPointF(ui::TimelineLayout::kNamePadding, 12)
                                                 : area.topRight() + QPointF(ui::TimelineLayout::kNamePadding, 12);
        painter.drawText(namePlace, qtString(person.name));
    }
    painter.restore();
}

void TimelineView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    paintChart(painter, horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
               viewport()->height());
}

void TimelineView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// The wheel scrolls; with Ctrl it zooms the time axis.
void TimelineView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        zoomBy(event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const auto row = layout_.rowAt(at.x() + horizontalScrollBar()->value(),
                                   static_cast<int>(at.y()) - kAxisHeight + verticalScrollBar()->value());
    if (row && pick_ && at.y() >= kAxisHeight)
        pick_(layout_.dated()[*row].record);
}

TimelineWindow::TimelineWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("timeline"));
    auto* column = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    view_ = new TimelineView(this);
    undated_ = new QLabel(this);
    undated_->setWordWrap(true);
    undated_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tools->addAction(QStringLiteral("拡大"), QKeySequence::ZoomIn, [this] { view_->zoomBy(kZoomStep); });
    tools->addAction(QStringLiteral("縮小"), QKeySequence::ZoomOut, [this] { view_->zoomBy(1 / kZoomStep); });
    tools->addAction(QStringLiteral("画像として保存…"), QKeySequence::Save, [this] { save(); });
    column->addWidget(tools);
    column->addWidget(view_, 1);
    column->addWidget(undated_);
    resize(userSize());
}

QSize TimelineWindow::userSize() const
{
    const QSize standard(900, 600);
    return settingsFileUsable() ? userSettings().value(kSizeKey, standard).toSize() : standard;
}

void TimelineWindow::show(std::vector<ui::TimelinePerson> people, const QString& title,
                          std::function<void(const FoundRecord&)> pick)
{
    setWindowTitle(title);
    view_->setPeople(std::move(people), std::move(pick));
    QStringList names;
    for (const ui::TimelinePerson& person : view_->layout().undated())
        names << qtString(person.name);
    undated_->setText(names.isEmpty() ? QString()
                                      : QStringLiteral("生年か没年がないため描いていない人物：") + names.join(u'、'));
    undated_->setVisible(!names.isEmpty());
    QWidget::show();
    view_->zoomBy(view_->viewport()->width() / view_->layout().width());  // the whole span in view at first
    raise();
    activateWindow();
}

void TimelineWindow::closeEvent(QCloseEvent* event)
{
    if (settingsFileUsable())
        userSettings().setValue(kSizeKey, size());
    QWidget::closeEvent(event);
}

// The whole timeline, in the format the file name ends with.
void TimelineWindow::save()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("年表を保存"), QString(),
                                                      QStringLiteral("PNG画像 (*.png);;SVG画像 (*.svg);;PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const ui::TimelineLayout& layout = view_->layout();
    const QSize size(static_cast<int>(layout.width()), layout.height() + kAxisHeight);
    const auto paintAll = [&](QPaintDevice& device) {
        QPainter painter(&device);
        view_->paintChart(painter, 0, 0, size.width(), size.height());
    };
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(windowTitle());
        paintAll(svg);
    } else if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QSizeF(size) * 25.4 / 96, QPageSize::Millimeter));
        pdf.setResolution(96);
        pdf.setTitle(windowTitle());
        paintAll(pdf);
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        paintAll(image);
        image.save(path);
    }
}

}  // namespace sumetora::app
