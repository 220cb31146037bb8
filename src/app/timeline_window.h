#pragma once

#include <functional>
#include <vector>

#include <QAbstractScrollArea>
#include <QWidget>

#include "ui/timeline_layout.h"
#include "ui/timeline_picture.h"

class QLabel;
class QPagedPaintDevice;
class QPainter;

namespace sumetora::app {

// The chart: paints the bars, bands and ticks that the layout places, the
// rows in view only.
class TimelineView : public QAbstractScrollArea {
public:
    explicit TimelineView(QWidget* parent);

    // Shows the people, the whole span fitted to the view once its size is settled.
    void setPeople(std::vector<ui::TimelinePerson> people, std::function<void(const FoundRecord&)> pick);
    void zoomBy(double factor);
    const ui::TimelineLayout& layout() const { return layout_; }
    ui::ChartPart partInView() const;
    // Where a dated person's bar lies in the viewport.
    QRect barInViewport(std::size_t row) const;
    // Paints the part with the axis above its rows, its top left corner at
    // the painter's origin.
    void paintChart(QPainter& painter, const ui::ChartPart& part) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitWholeSpan();
    void updateScrollBars();
    void viewChanged();

    ui::TimelineLayout layout_{{}};
    std::function<void(const FoundRecord&)> pick_;
    bool fitPending_ = false;  // until the first paint, a new size fits the span again
};

// The second window: the chart, the people without both years below it,
// and its commands: zoom keys, save as PNG, SVG or PDF and print, of the
// whole timeline or of the part in view.
class TimelineWindow : public QWidget {
public:
    explicit TimelineWindow(QWidget* parent);

    void show(std::vector<ui::TimelinePerson> people, const QString& title,
              std::function<void(const FoundRecord&)> pick);
    TimelineView& view() { return *view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void save(bool wholeTimeline);
    void print(bool wholeTimeline);
    ui::ChartPart part(bool wholeTimeline) const;
    bool writePicture(const QString& path, const ui::ChartPart& chosen);
    bool paintPages(QPagedPaintDevice& device, const ui::ChartPart& chosen) const;
    void tell(std::u16string_view text);
    QSize userSize() const;

    TimelineView* view_;
    QLabel* undated_;
};

}  // namespace sumetora::app
