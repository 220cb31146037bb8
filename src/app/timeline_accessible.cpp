/*
 * Exposes the timeline chart to screen readers as a Chart whose children are only the bars in
 * view. The children are worked out afresh on each query from the view's scroll position, so a
 * bar's child index shifts as the user scrolls. Each bar's item is a BarAccessible made on first
 * request in bar(), registered with QAccessible and kept by row in bars_, so a reader sees the
 * same id for the same row. child() prunes that cache, and the destructor deletes whatever is
 * left.
 */
#include "timeline_accessible.h"

#include <algorithm>

#include <QPointer>
#include <QScrollBar>

#include "control_widgets.h"
#include "timeline_window.h"

namespace sumetora::app {

namespace {

// One bar: no widget of its own, its name and place read from the chart
// whenever asked.
class BarAccessible : public QAccessibleInterface {
public:
    BarAccessible(TimelineView* view, std::size_t row) : view_(view), row_(row) {}

    // view_ is a QPointer, so once the view is destroyed it reads null and the item is invalid; a
    // row past the current dated list, after setPeople replaced the layout, is invalid too.
    bool isValid() const override { return view_ && row_ < view_->layout().dated().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return qtString(view_->layout().dated()[row_].accessibleName());
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect bar = view_->barInViewport(row_);
        return QRect(view_->viewport()->mapToGlobal(bar.topLeft()), bar.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        // Offscreen when the bar's rectangle, in viewport coordinates, does not overlap the
        // viewport at all.
        state.offscreen = isValid() && !view_->viewport()->rect().intersects(view_->barInViewport(row_));
        return state;
    }

private:
    QPointer<TimelineView> view_;
    std::size_t row_;
};

QAccessibleInterface* makeTimelineAccessible(const QString&, QObject* object)
{
    auto* view = dynamic_cast<TimelineView*>(object);
    return view ? new TimelineAccessible(view) : nullptr;
}

}  // namespace

TimelineAccessible::TimelineAccessible(TimelineView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

TimelineAccessible::~TimelineAccessible()
{
    for (const auto& [row, id] : bars_)
        QAccessible::deleteAccessibleInterface(id);
}

TimelineView* TimelineAccessible::view() const { return static_cast<TimelineView*>(widget()); }

std::vector<std::size_t> TimelineAccessible::rowsInView() const
{
    const ui::ChartPart part = view()->partInView();
    return view()->layout().rowsShown(part.left, part.top, part.width, part.height);
}

int TimelineAccessible::childCount() const { return static_cast<int>(rowsInView().size()); }

QAccessibleInterface* TimelineAccessible::child(int index) const
{
    const std::vector<std::size_t> rows = rowsInView();
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    // The returned bar's row is in rows, so pruning here never deletes the item about to be
    // returned.
    forgetBarsOutOf(rows);
    return bar(rows[static_cast<std::size_t>(index)]);
}

int TimelineAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<std::size_t> rows = rowsInView();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto made = bars_.find(rows[i]);
        if (made != bars_.end() && QAccessible::accessibleInterface(made->second) == child)
            return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* TimelineAccessible::childAt(int x, int y) const
{
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const ui::ChartPart part = view()->partInView();
    if (at.y() < ui::TimelineLayout::kAxisHeight)
        return nullptr;
    // Global point to viewport, then to chart coordinates: x is shifted by the horizontal scroll,
    // and y is taken below the axis strip and shifted by the vertical scroll. Say the axis is 30
    // high and the chart is scrolled 100 down: a point 50 below the viewport's top gives chart y
    // 120.
    const auto row = view()->layout().rowAt(at.x() + part.left, at.y() - ui::TimelineLayout::kAxisHeight + part.top);
    return row ? bar(*row) : nullptr;
}

QAccessibleInterface* TimelineAccessible::bar(std::size_t row) const
{
    const auto made = bars_.find(row);
    if (made != bars_.end())
        return QAccessible::accessibleInterface(made->second);
    auto* item = new BarAccessible(view(), row);
    bars_[row] = QAccessible::registerAccessibleInterface(item);
    return item;
}

// Items of bars scrolled away go once they outnumber those in view, so
// scrolling through many people does not keep an item for each.
void TimelineAccessible::forgetBarsOutOf(const std::vector<std::size_t>& rows) const
{
    // With 10 rows in view, the cache is left alone up to 36 items; at 37, every item whose row is
    // not in view is deleted. binary_search needs rows in ascending order.
    if (bars_.size() <= 2 * rows.size() + 16)
        return;
    std::erase_if(bars_, [&rows](const auto& made) {
        if (std::ranges::binary_search(rows, made.first))
            return false;
        QAccessible::deleteAccessibleInterface(made.second);
        return true;
    });
}

void installTimelineAccessibility()
{
    // The static's initialiser runs once per process, so the call made by every TimelineView
    // constructor installs the factory only once.
    static const bool installed = (QAccessible::installFactory(makeTimelineAccessible), true);
    (void)installed;
}

}  // namespace sumetora::app
