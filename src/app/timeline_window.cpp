/*
 * Draws the timeline chart and hosts it in a window with zoom, save and print commands.
 * TimelineView is a scroll area over a ui::TimelineLayout: the scroll bars hold the offset in
 * chart pixels, and the layout's pixels per year set the horizontal scale. paintChart draws any
 * ui::ChartPart, so the screen, SVG, PDF, PNG and printer all share one drawing routine. Each
 * change to what is in view goes through viewChanged. TimelineWindow puts a toolbar above the view
 * and a label of undated people below it, and stores its size in the user settings when closed.
 */
#include "timeline_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "control_widgets.h"
#include "timeline_accessible.h"
#include "ui/timeline_words.h"
#include "user_settings.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

constexpr int kAxisHeight = ui::TimelineLayout::kAxisHeight;
constexpr double kZoomStep = 1.25;
// A chart pixel on paper: a pixel of a 96 dpi screen.
constexpr int kPaperResolution = 96;
const QString kSizeKey = QStringLiteral("timeline/size");

// A bar's colour follows its 区分: one hue per period of the era table,
// grey for a 区分 that is none of them.
QColor kubunColour(std::u16string_view kubun)
{
    // The kubun at era index i gets hue i × 360 / n; with 6 bands, index 2 gets hue 120.
    for (std::size_t i = 0; i < ui::kEraBands.size(); ++i)
        if (ui::kEraBands[i].name == kubun)
            return QColor::fromHsv(static_cast<int>(i * 360 / ui::kEraBands.size()), 140, 200);
    return QColor(150, 150, 150);
}

QColor bandColour(std::size_t index) { return index % 2 == 0 ? QColor(240, 240, 232) : QColor(228, 234, 240); }

// The keys of the main window's 表示 item, so both windows zoom alike.
QList<QKeySequence> viewItemKeys(ui::MenuItemId item)
{
    QList<QKeySequence> keys;
    // Matched by id, so the same keys serve both windows; empty key strings are skipped.
    for (const ViewItem& row : kViewItems)
        if (row.item.id == item.id)
            for (std::string_view key : row.keys)
                if (!key.empty())
                    keys << QKeySequence(qtString(key));
    return keys;
}

// Landscape A4 pages, the chart's pixels at screen size.
void setUpPages(QPagedPaintDevice& device)
{
    // Margins of 10 mm on each side; paintPages takes the printable rectangle from this layout at
    // kPaperResolution, so pages are split in chart pixels.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QAbstractScrollArea(parent)
{
    installTimelineAccessibility();
    setAccessibleName(qtString(ui::kTimelineName));
    viewport()->setBackgroundRole(QPalette::Base);
    setMinimumSize(320, 200);
}

void TimelineView::setPeople(std::vector<ui::TimelinePerson> people, std::function<void(const FoundRecord&)> pick)
{
    layout_ = ui::TimelineLayout(std::move(people));
    pick_ = std::move(pick);
    // fitPending_ stays set until the first paint or a zoom, so resizes before then refit the
    // whole span rather than keep a scale chosen for a provisional width.
    fitPending_ = true;
    fitWholeSpan();
}

// The whole span across the view; the window's layout may still change the
// view's size before the first paint, and each new size fits it again.
void TimelineView::fitWholeSpan()
{
    layout_.setPixelsPerYear(viewport()->width() / (layout_.lastYear() - layout_.firstYear()));
    // The scroll ranges must follow the new scale before the values are reset, because the
    // layout's width changed with it.
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewChanged();
}

void TimelineView::zoomBy(double factor)
{
    // The year under the viewport's centre is found before rescaling and put back under the centre
    // afterwards, so zooming keeps the middle still. For example, with first year 1500, scroll
    // 400, a viewport 600 wide and 2 pixels per year, the centre year is 1500 + 700 / 2 = 1850;
    // after the zoom the scroll becomes layout_.x(1850) − 300.
    const double centreYear =
        layout_.firstYear() + (horizontalScrollBar()->value() + viewport()->width() / 2.0) / layout_.pixelsPerYear();
    layout_.setPixelsPerYear(layout_.pixelsPerYear() * factor);
    // The ranges are updated before the value is set, or the new value would be clamped to the old
    // range.
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(layout_.x(centreYear) - viewport()->width() / 2.0));
    // A zoom sets the user's own scale, so later resizes no longer refit the whole span.
    fitPending_ = false;
    viewChanged();
}

ui::ChartPart TimelineView::partInView() const
{
    // Left and top are scroll offsets in chart pixels; the height leaves out the axis strip, which
    // stays fixed at the top.
    return {static_cast<double>(horizontalScrollBar()->value()), verticalScrollBar()->value(),
            static_cast<double>(viewport()->width()), viewport()->height() - kAxisHeight};
}

QRect TimelineView::barInViewport(std::size_t row) const
{
    const ui::ChartPart view = partInView();
    const auto [left, width] = layout_.barExtent(layout_.dated()[row]);
    // The row's top is row × kRowHeight, shifted up by the vertical scroll and down below the axis
    // strip; toAlignedRect rounds outwards to whole pixels.
    return QRectF(left - view.left, static_cast<double>(row) * ui::TimelineLayout::kRowHeight - view.top + kAxisHeight,
                  width, ui::TimelineLayout::kRowHeight)
        .toAlignedRect();
}

void TimelineView::updateScrollBars()
{
    // Each range is the chart's extent minus what the viewport shows, never negative; the vertical
    // sizes leave out the axis strip.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(layout_.width()) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, layout_.height() - (viewport()->height() - kAxisHeight)));
    verticalScrollBar()->setPageStep(viewport()->height() - kAxisHeight);
    verticalScrollBar()->setSingleStep(ui::TimelineLayout::kRowHeight);
}

// The bars in view are other ones now: repaint, and tell a screen reader.
void TimelineView::viewChanged()
{
    viewport()->update();
    if (QAccessible::isActive()) {
        // ObjectReorder makes a screen reader ask again for the chart's children, which
        // TimelineAccessible works out from the rows now in view; the event is skipped when no
        // accessibility client is active.
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

void TimelineView::paintChart(QPainter& painter, const ui::ChartPart& part) const
{
    const double left = part.left;
    const double width = part.width;
    const int height = part.pictureHeight();
    for (const ui::BandPlace& band : layout_.bandsIn(left, width)) {
        // The band's index comes from its address within kEraBands, so band must point into that
        // array.
        const auto index = static_cast<std::size_t>(band.band - ui::kEraBands.data());
        constexpr double kStrip = ui::TimelineLayout::kAxisStrip;
        const QRectF area(band.left - left, band.band->inner ? kStrip : 0, band.width,
                          band.band->inner ? kStrip : height);
        painter.fillRect(area, band.band->inner ? QColor(245, 220, 210) : bandColour(index));
        painter.setPen(QColor(90, 90, 90));
        // A narrow band's name is cut short rather than written over its neighbour's.
        const QString name = painter.fontMetrics().elidedText(qtString(band.band->name), Qt::ElideRight,
                                                              static_cast<int>(area.width()) - 4);
        painter.drawText(area.adjusted(3, 0, 0, 0).topLeft() + QPointF(0, 14), name);
    }
    painter.setPen(QColor(120, 120, 120));
    for (const ui::AxisTick& tick : layout_.ticksIn(left, width)) {
        const double x = tick.x - left;
        // Each tick line starts 8 pixels above the bottom of the axis strip and runs down through
        // the bars, with the year written just to its right.
        painter.drawLine(QPointF(x, kAxisHeight - 8), QPointF(x, height));
        painter.drawText(QPointF(x + 2, kAxisHeight - 2), QString::number(tick.year));
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const auto nameWidth = [&](std::u16string_view name) { return metrics.horizontalAdvance(qtString(name)); };
    painter.save();
    // Clipped below the axis, so a row scrolled partly up does not cover the tick years.
    painter.setClipRect(QRectF(0, kAxisHeight, width, part.height));
    // The layout is given a way to measure names, so it can decide whether each name fits inside
    // its bar.
    for (const ui::BarPlace& bar : layout_.barsIn(part.top, part.height, nameWidth)) {
        const ui::TimelinePerson& person = layout_.dated()[bar.row];
        const QRectF area(bar.left - left, bar.top - part.top + kAxisHeight + 2, bar.width,
                          ui::TimelineLayout::kRowHeight - 4);
        const QColor colour = kubunColour(person.kubun);
        if (person.uncertainEnd()) {  // the end fades out where it is not known
            // Solid colour for the first 60% of the bar, then fading to alpha 40 at its end.
            QLinearGradient fade(area.topLeft(), area.topRight());
            fade.setColorAt(0, colour);
            fade.setColorAt(0.6, colour);
            fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 40));
            painter.fillRect(area, fade);
        } else {
            painter.fillRect(area, colour);
        }
        painter.setPen(Qt::black);
        // A name that does not fit is written just past the bar's right end instead.
        const QPointF namePlace = bar.nameInside ? area.topLeft() + QPointF(ui::TimelineLayout::kNamePadding, 12)
                                                 : area.topRight() + QPointF(ui::TimelineLayout::kNamePadding, 12);
        painter.drawText(namePlace, qtString(person.name));
    }
    painter.restore();
}

void TimelineView::paintEvent(QPaintEvent*)
{
    // After the first paint, a resize keeps the current scale and only adjusts the scroll ranges.
    fitPending_ = false;
    QPainter painter(viewport());
    paintChart(painter, partInView());
}

void TimelineView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (fitPending_)
        fitWholeSpan();
    else
        updateScrollBars();
}

// Called by QAbstractScrollArea after a scroll; the whole viewport is repainted from partInView
// rather than shifted.
void TimelineView::scrollContentsBy(int, int) { viewChanged(); }

// The wheel scrolls; with Ctrl it zooms the time axis.
void TimelineView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A positive vertical delta zooms in one step, and any other delta zooms out; accepting
        // the event keeps the scroll area from also scrolling.
        zoomBy(event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // The same conversion as TimelineAccessible::childAt; a press on the axis strip picks nothing
    // even where rowAt finds a row.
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
    const auto command = [this, tools](std::u16string_view caption, const QList<QKeySequence>& keys,
                                       std::function<void()> run) {
        // Each command is a toolbar action whose shortcut is also added to the window.
        QAction* action = tools->addAction(qtString(caption), std::move(run));
        action->setShortcuts(keys);
        addAction(action);  // the keys work wherever the focus is in the window
    };
    command(ui::kTimelineZoomIn, viewItemKeys(ui::ControlId::zoomInItem), [this] { view_->zoomBy(kZoomStep); });
    command(ui::kTimelineZoomOut, viewItemKeys(ui::ControlId::zoomOutItem), [this] { view_->zoomBy(1 / kZoomStep); });
    command(ui::kSaveWholeTimeline, {QKeySequence::Save}, [this] { save(true); });
    command(ui::kSaveTimelineInView, {}, [this] { save(false); });
    command(ui::kPrintWholeTimeline, {QKeySequence::Print}, [this] { print(true); });
    command(ui::kPrintTimelineInView, {}, [this] { print(false); });
    column->addWidget(tools);
    column->addWidget(view_, 1);
    column->addWidget(undated_);
    // Applied before the first show, so the window opens at its stored size.
    resize(userSize());
}

QSize TimelineWindow::userSize() const
{
    const QSize standard(900, 600);
    // Falls back to 900 × 600 when the settings file cannot be used or holds no size.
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
    // People without dates cannot be placed on the time axis, so they are listed under the chart;
    // the label is hidden when there are none.
    undated_->setText(names.isEmpty() ? QString() : qtString(ui::kUndatedPeople) + names.join(u'、'));
    undated_->setVisible(!names.isEmpty());
    QWidget::show();
    // A window already open is brought to the front with its new people.
    raise();
    activateWindow();
}

void TimelineWindow::closeEvent(QCloseEvent* event)
{
    // The size is stored only when the settings file is usable, mirroring userSize.
    if (settingsFileUsable())
        userSettings().setValue(kSizeKey, size());
    QWidget::closeEvent(event);
}

void TimelineWindow::tell(std::u16string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, qtString(ui::kTimelineName), qtString(text), QMessageBox::Ok, this);
    // A modal box over this window, titled with the chart's name.
    box.exec();
}

ui::ChartPart TimelineWindow::part(bool wholeTimeline) const
{
    // The whole chart comes from the layout, while the part in view comes from the scroll
    // position.
    return wholeTimeline ? ui::wholeChart(view_->layout()) : view_->partInView();
}

// In the format the file name ends with.
void TimelineWindow::save(bool wholeTimeline)
{
    const ui::ChartPart chosen = part(wholeTimeline);
    const QString path = QFileDialog::getSaveFileName(this, qtString(ui::kSaveTimelineTitle), QString(),
                                                      qtString(ui::kTimelinePictureFilter));
    if (path.isEmpty())
        return;
    const std::u16string pathText = path.toStdU16String();
    // The format follows the file name's ending; pictureRefusal can refuse the chosen part for
    // that format, with a message shown before anything is written.
    if (const auto refusal = ui::pictureRefusal(ui::pictureFormatOf(pathText), chosen))
        tell(*refusal);
    else if (!writePicture(path, chosen))
        tell(ui::timelineSaveFailed(pathText));
}

bool TimelineWindow::writePicture(const QString& path, const ui::ChartPart& chosen)
{
    // The width is rounded up so a fractional last column of the chart is not cut off.
    const QSize size(static_cast<int>(std::ceil(chosen.width)), chosen.pictureHeight());
    switch (ui::pictureFormatOf(path.toStdU16String())) {
    case ui::PictureFormat::svg: {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        // A view box equal to the size makes one chart pixel one SVG unit.
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        view_->paintChart(painter, chosen);
        return painter.end();
    }
    case ui::PictureFormat::pdf: {
        QPdfWriter pdf(path);
        pdf.setTitle(windowTitle());
        // At 96 dpi, one chart pixel on paper is the size of a screen pixel, matching the page
        // rectangle paintPages computes at kPaperResolution.
        pdf.setResolution(kPaperResolution);
        setUpPages(pdf);
        return paintPages(pdf, chosen);
    }
    // PNG leaves the switch for the image code below.
    case ui::PictureFormat::png:
        break;
    }
    // The image has no alpha channel, so it is filled white first; a null image means the size
    // could not be allocated.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    QPainter painter(&image);
    view_->paintChart(painter, chosen);
    painter.end();
    return image.save(path, "PNG");
}

void TimelineWindow::print(bool wholeTimeline)
{
    const ui::ChartPart chosen = part(wholeTimeline);
    QPrinter printer;
    printer.setDocName(windowTitle());
    setUpPages(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(qtString(ui::kPrintTimelineTitle));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set only once the dialog is accepted, just before painting, so painter units match the page
    // rectangle paintPages computes at kPaperResolution.
    printer.setResolution(kPaperResolution);
    if (!paintPages(printer, chosen))
        tell(ui::kTimelinePrintFailed);
}

bool TimelineWindow::paintPages(QPagedPaintDevice& device, const ui::ChartPart& chosen) const
{
    const QRect page = device.pageLayout().paintRectPixels(kPaperResolution);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // printPages splits the chosen part into page-sized parts; each is painted from the page's
    // origin, with a new page started before every page but the first.
    const std::vector<ui::ChartPart> pages = ui::printPages(chosen, page.width(), page.height());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        view_->paintChart(painter, pages[i]);
    }
    return painter.end();
}

}  // namespace sumetora::app
