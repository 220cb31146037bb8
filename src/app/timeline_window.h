#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QWidget>

#include "ui/timeline_layout.h"

class QLabel;
class QPainter;

namespace sumetora::app {

// The chart: paints the bars, bands and ticks that the layout places, the
// rows in view only.
class TimelineView : public QAbstractScrollArea {
public:
    explicit TimelineView(QWidget* parent);

    void setPeople(std::vector<ui::TimelinePerson> people, std::function<void(const FoundRecord&)> pick);
    void zoomBy(double factor);
    const ui::TimelineLayout& layout() const { return layout_; }
    // Paints the part [left, left + width) x [top, top + height) of the chart
    // with its origin at the painter's; the axis stays at the top.
    void paintChart(QPainter& painter, double left, int top, double width, int height) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateScrollBars();

    ui::TimelineLayout layout_{{}};
    std::function<void(const FoundRecord&)> pick_;
};

// The second window: the chart, the people without both years below it,
// and its commands: zoom keys, save as PNG, SVG or PDF.
class TimelineWindow : public QWidget {
public:
    explicit TimelineWindow(QWidget* parent);

    void show(std::vector<ui::TimelinePerson> people, const QString& title,
              std::function<void(const FoundRecord&)> pick);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void save();
    QSize userSize() const;

    TimelineView* view_;
    QLabel* undated_;
};

}  // namespace sumetora::app
