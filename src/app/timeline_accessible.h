#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <QAccessibleWidget>

namespace sumetora::app {

class TimelineView;

// What a screen reader finds in the timeline: the chart, named 年表, with an
// item for each bar in view, named "name, birth–death".
class TimelineAccessible : public QAccessibleWidget {
public:
    explicit TimelineAccessible(TimelineView* view);
    ~TimelineAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    TimelineView* view() const;
    std::vector<std::size_t> rowsInView() const;
    QAccessibleInterface* bar(std::size_t row) const;
    void forgetBarsOutOf(const std::vector<std::size_t>& rows) const;

    // The items made so far, by row: a screen reader holds on to an item's id.
    mutable std::map<std::size_t, QAccessible::Id> bars_;
};

// Lets Qt make a TimelineAccessible for each chart; once per run is enough.
void installTimelineAccessibility();

}  // namespace sumetora::app
