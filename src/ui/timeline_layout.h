#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/found_record.h"

namespace sumetora::ui {

// A period of Japanese history behind the timeline's bars, from its first
// year up to (not including) the year the next begins. 戦国 lies within 室町
// and is drawn as a band of its own below it.
struct EraBand {
    std::u16string_view name;
    double from;
    double to;
    bool inner = false;
};

// The boundaries most school textbooks of Japanese history use (大和 from
// the kofun age, c. 250); 1333 to 1336, the Kenmu restoration, belongs to none.
// clang-format off
inline constexpr std::array<EraBand, 10> kEraBands{{
    {u"古代", -10000, 250},
    {u"大和", 250, 710},
    {u"奈良", 710, 794},
    {u"平安", 794, 1185},
    {u"鎌倉", 1185, 1333},
    {u"南北朝", 1336, 1392},
    {u"室町", 1392, 1573},
    {u"戦国", 1467, 1573, true},
    {u"安土桃山", 1573, 1603},
    {u"江戸", 1603, 1868},
}};
// clang-format on

// One person of the list in view, as the timeline draws them.
struct TimelinePerson {
    std::u16string name;
    std::u16string kubun;
    std::u16string bornText;  // the stored years, trimmed
    std::u16string diedText;
    std::optional<double> born;  // knownYear of each
    std::optional<double> died;
    FoundRecord record;  // where the person stands, to show them on a click

    bool dated() const { return born && died; }
    bool uncertainEnd() const;
    std::u16string accessibleName() const;  // "織田信長, 1534–1582"
};

// Where a bar lies, in pixels from the chart's left edge and top.
struct BarPlace {
    std::size_t row;  // the index among the dated people
    double left;
    double width;
    int top;
    bool nameInside;  // the name fits on the bar; else it is written beside it
};

struct AxisTick {
    double year;
    double x;
};

struct BandPlace {
    const EraBand* band;
    double left;
    double width;
};

// The timeline's geometry: the dated people ordered by birth (list order
// among those born the same year) one to a row, and the undated ones listed
// apart. A year maps to x = (year - firstYear) * pixelsPerYear.
class TimelineLayout {
public:
    explicit TimelineLayout(std::vector<TimelinePerson> people);

    const std::vector<TimelinePerson>& dated() const { return dated_; }
    const std::vector<TimelinePerson>& undated() const { return undated_; }
    double firstYear() const { return firstYear_; }  // a margin before the earliest birth
    double lastYear() const { return lastYear_; }

    void setPixelsPerYear(double pixels);
    double pixelsPerYear() const { return pixelsPerYear_; }
    double width() const { return (lastYear_ - firstYear_) * pixelsPerYear_; }
    int height() const { return static_cast<int>(dated_.size()) * kRowHeight; }
    double x(double year) const { return (year - firstYear_) * pixelsPerYear_; }

    // Only the rows that meet [top, top + height): the cost of a screenful
    // does not grow with the number of people. nameWidth gives a name's width.
    template <typename NameWidth>
    std::vector<BarPlace> barsIn(int top, int height, NameWidth nameWidth) const
    {
        std::vector<BarPlace> bars;
        const auto [first, last] = rowsIn(top, height);
        for (std::size_t row = first; row < last; ++row) {
            const auto [left, barWidth] = barExtent(dated_[row]);
            bars.push_back({row, left, barWidth, static_cast<int>(row) * kRowHeight,
                            nameWidth(dated_[row].name) + 2 * kNamePadding <= barWidth});
        }
        return bars;
    }

    // Ticks at round years, at least kMinTickSpacing pixels apart, within [left, left + width).
    std::vector<AxisTick> ticksIn(double left, double width) const;
    std::vector<BandPlace> bandsIn(double left, double width) const;
    // The dated person whose bar is at the point, if any.
    std::optional<std::size_t> rowAt(double px, int py) const;
    // The rows whose bars meet [left, left + width) x [top, top + height), top to bottom.
    std::vector<std::size_t> rowsShown(double left, int top, double width, int height) const;

    static constexpr int kRowHeight = 20;
    // Above the rows: the era names, the names of eras within eras (戦国) and
    // the year ticks, each on a strip of its own so that none covers another.
    static constexpr int kAxisStrip = 18;
    static constexpr int kAxisHeight = 3 * kAxisStrip;
    static constexpr int kNamePadding = 3;
    static constexpr double kMinTickSpacing = 60;
    static constexpr double kMinPixelsPerYear = 0.05;
    static constexpr double kMaxPixelsPerYear = 40;

    // A dated person's bar: from the start of the year of birth to the end
    // of the year of death, at least a pixel wide. Its left and width.
    std::pair<double, double> barExtent(const TimelinePerson& person) const;

private:
    std::pair<std::size_t, std::size_t> rowsIn(int top, int height) const;

    std::vector<TimelinePerson> dated_;
    std::vector<TimelinePerson> undated_;
    double firstYear_ = 0;
    double lastYear_ = 100;
    double pixelsPerYear_ = 4;
};

}  // namespace sumetora::ui
