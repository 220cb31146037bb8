/*
 * Builds the timeline's geometry: the constructor sets dated people apart from undated ones,
 * orders the dated by birth and fixes the year range once. The queries then map years to pixels at
 * the current zoom and return only the rows, ticks and era bands that meet a given rectangle.
 */
#include "timeline_layout.h"

#include <algorithm>
#include <cmath>

#include "store/format/year_value.h"

namespace sumetora::ui {

bool TimelinePerson::uncertainEnd() const { return isUncertainYear(diedText); }

std::u16string TimelinePerson::accessibleName() const { return name + u", " + bornText + u"–" + diedText; }

TimelineLayout::TimelineLayout(std::vector<TimelinePerson> people)
{
    // The births are sorted with their places, and each person is then moved
    // once: moving whole people at every step of the sort costs several times more.
    std::vector<std::pair<double, std::size_t>> births;
    births.reserve(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        if (people[i].dated())
            births.emplace_back(*people[i].born, i);
        else
            undated_.push_back(std::move(people[i]));
    }
    std::ranges::sort(births);  // the place breaks ties: list order among those born the same year
    dated_.reserve(births.size());
    for (const auto& birth : births)
        dated_.push_back(std::move(people[birth.second]));
    if (dated_.empty())
        return;
    // Rows follow birth, so the latest death, not the last row's, bounds the right end.
    const auto latest = std::ranges::max(dated_, {}, [](const TimelinePerson& person) { return *person.died; });
    // A decade of margin on either side, so no bar touches an edge.
    firstYear_ = std::floor(*dated_.front().born / 10) * 10 - 10;
    // Born 1534, died 1582: firstYear is 1530 - 10 = 1520 and lastYear is ceil(158.3) * 10 + 10 =
    // 1600; the max keeps at least a decade if the deaths lie well before the births.
    lastYear_ = std::max(std::ceil((*latest.died + 1) / 10) * 10 + 10, firstYear_ + 10);
}

void TimelineLayout::setPixelsPerYear(double pixels)
{
    pixelsPerYear_ = std::clamp(pixels, kMinPixelsPerYear, kMaxPixelsPerYear);
}

std::pair<double, double> TimelineLayout::barExtent(const TimelinePerson& person) const
{
    const double left = x(*person.born);
    // Adding one year makes someone born and dead the same year one year wide; at 0.05 pixels a
    // year that is 0.05 pixels, which the max raises to 1.
    return {left, std::max(x(*person.died + 1) - left, 1.0)};
}

std::pair<std::size_t, std::size_t> TimelineLayout::rowsIn(int top, int height) const
{
    const auto clampRow = [this](int row) {
        return static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(dated_.size())));
    };
    // first rounds down and last up, so rows cut by either edge count: top 30 and height 50 give
    // first 1 and last 99 / 20 = 4, rows 1 to 3.
    const int first = top / kRowHeight;
    const int last = (top + height + kRowHeight - 1) / kRowHeight;
    return {clampRow(first), clampRow(last)};
}

std::vector<AxisTick> TimelineLayout::ticksIn(double left, double width) const
{
    // The smallest step of 1, 2 or 5 times a power of ten that keeps the spacing.
    double step = 1;
    // Multiplying by 2, 2.5, 2 in turn gives steps 1, 2, 5, 10, 20, 50 and so on; at 4 pixels a
    // year the loop stops at 20, the first step 60 or more pixels wide.
    for (int i = 0; step * pixelsPerYear_ < kMinTickSpacing; ++i)
        step *= i % 3 == 1 ? 2.5 : 2;
    std::vector<AxisTick> ticks;
    const double fromYear = std::ceil((firstYear_ + left / pixelsPerYear_) / step) * step;
    const double toYear = firstYear_ + (left + width) / pixelsPerYear_;
    for (double year = fromYear; year < toYear; year += step)
        ticks.push_back({year, x(year)});
    return ticks;
}

std::vector<BandPlace> TimelineLayout::bandsIn(double left, double width) const
{
    std::vector<BandPlace> bands;
    for (const EraBand& band : kEraBands) {
        const double from = std::max(x(band.from), left);
        const double to = std::min(x(band.to), left + width);
        if (from < to)
            bands.push_back({&band, from, to - from});
    }
    return bands;
}

std::optional<std::size_t> TimelineLayout::rowAt(double px, int py) const
{
    // Integer division would round a small negative y toward zero, into row 0.
    if (py < 0)
        return std::nullopt;
    const auto row = static_cast<std::size_t>(py / kRowHeight);
    if (row >= dated_.size())
        return std::nullopt;
    const auto [left, width] = barExtent(dated_[row]);
    if (px < left || px >= left + width)
        return std::nullopt;
    return row;
}

std::vector<std::size_t> TimelineLayout::rowsShown(double left, int top, double width, int height) const
{
    std::vector<std::size_t> rows;
    const auto [first, last] = rowsIn(top, height);
    for (std::size_t row = first; row < last; ++row) {
        const auto [barLeft, barWidth] = barExtent(dated_[row]);
        if (barLeft < left + width && barLeft + barWidth > left)
            rows.push_back(row);
    }
    return rows;
}

}  // namespace sumetora::ui
