/*
 * Checks TimelineLayout. Dated people are sorted by birth into one row each and undated ones are
 * kept apart, and the year range is set around them. For a given view and the scale set by
 * setPixelsPerYear, the layout returns the bars, ticks and era bands to draw, the row under a
 * point, and the rows whose bars meet the view.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/format/utf8.h"
#include "ui/timeline_layout.h"

namespace sumetora::ui {
namespace {

// Every person gets era 戦国 and the same source built from the first kana file; only the name and
// years differ.
TimelinePerson lived(std::u16string name, std::optional<double> born, std::optional<double> died,
                     std::u16string diedText = {})
{
    return {std::move(name), u"戦国", {}, std::move(diedText), born, died, {&kKanaFiles[0], 1, 0}};
}

std::string names(const std::vector<TimelinePerson>& people)
{
    std::string text;
    for (const TimelinePerson& person : people)
        text += "[" + toUtf8(person.name) + "]";
    return text;
}

TEST(TimelineLayout, DatedPeopleByBirthOneARowUndatedApart)
{
    const TimelineLayout layout({lived(u"信長", 1534, 1582), lived(u"某", std::nullopt, 1580),
                                 lived(u"信玄", 1521, 1573), lived(u"家康", 1542, 1616), lived(u"秀吉", 1537, 1598),
                                 lived(u"同年", 1534, 1540)});
    // Births in order are 1521, 1534, 1534, 1537 and 1542; 信長 and 同年 share 1534 and keep their
    // input order, and 某, without a birth year, takes no row.
    EXPECT_EQ(names(layout.dated()), "[信玄][信長][同年][秀吉][家康]");
    EXPECT_EQ(names(layout.undated()), "[某]");
    // The range reaches past the earliest birth, 1521, and the latest death, 1616.
    EXPECT_EQ(layout.firstYear(), 1510);
    EXPECT_EQ(layout.lastYear(), 1630);
    EXPECT_EQ(layout.height(), 5 * TimelineLayout::kRowHeight);
}

TEST(TimelineLayout, OnlyTheRowsInViewAreLaidOutAndNamesGoInsideWhenTheyFit)
{
    std::vector<TimelinePerson> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(lived(u"人", 1000 + i % 800, 1000 + i % 800 + (i % 3 == 0 ? 2 : 60)));
    TimelineLayout layout(std::move(many));
    layout.setPixelsPerYear(2);
    const auto fixedWidth = [](std::u16string_view) { return 30; };
    const std::vector<BarPlace> bars = layout.barsIn(50 * TimelineLayout::kRowHeight + 5, 200, fixedWidth);
    ASSERT_EQ(bars.size(), 11U);  // rows 50 to 60, the first and the last in part
    EXPECT_EQ(bars.front().row, 50U);
    EXPECT_EQ(bars.back().row, 60U);
    for (const BarPlace& bar : bars) {
        const TimelinePerson& person = layout.dated()[bar.row];
        EXPECT_EQ(bar.left, (*person.born - layout.firstYear()) * 2);
        // A bar runs from the start of the birth year to the end of the death year: a 60-year life
        // at 2 px a year is (60 + 1) × 2 = 122 px.
        EXPECT_EQ(bar.width, (*person.died + 1 - *person.born) * 2);
        // Every name measures 30 px here, so a 2-year life's 6 px bar keeps it outside; inside
        // needs 36 px.
        EXPECT_EQ(bar.nameInside, bar.width >= 36) << bar.width;
    }
    EXPECT_TRUE(layout.barsIn(layout.height(), 400, fixedWidth).empty());
}

TEST(TimelineLayout, TicksAreRoundYearsFarEnoughApart)
{
    TimelineLayout layout({lived(u"A", 1500, 1600)});  // years 1490 to 1620
    const struct {
        double pixelsPerYear;
        std::vector<double> years;
    } cases[] = {
        {40, {1490, 1492, 1494}},  // 2 years is 80 px
        {10, {1490, 1500, 1510}},
        {4, {1500, 1520, 1540}},  // 20 years is 80 px
        {1, {1500, 1600}},        // 100 years
        {0.5, {1600}},            // 100 years is 50 px: 200
    };
    // In each case the expected gap between ticks is 80 to 100 px, while the next smaller round
    // step would leave 50 px or less; at 0.5 px a year only 1600 falls in 1490 to 1620.
    for (const auto& c : cases) {
        layout.setPixelsPerYear(c.pixelsPerYear);
        std::vector<double> years;
        // The view is 240 years wide at each scale, enough for the whole range; only as many ticks
        // as expected are compared.
        for (const AxisTick& tick : layout.ticksIn(0, 3 * 40 * c.pixelsPerYear * 2))
            if (years.size() < c.years.size())
                years.push_back(tick.year);
        EXPECT_EQ(years, c.years) << c.pixelsPerYear;
    }
}

TEST(TimelineLayout, EraBandsInViewAndTheBarUnderAPoint)
{
    TimelineLayout layout({lived(u"信長", 1534, 1582, u"1582"), lived(u"光秀", 1528, 1582, u"1582?")});
    layout.setPixelsPerYear(1);  // firstYear 1510
    std::vector<std::string> bands;
    // At 1 px a year from 1510, pixels are years. 室町 and 戦国 overlap, both starting at the view's
    // left edge and ending at 1573; 安土桃山 runs 1573 to 1603, and 江戸 is cut at the view's end.
    for (const BandPlace& band : layout.bandsIn(0, 100))
        bands.push_back(toUtf8(band.band->name) + " " + std::to_string(std::lround(band.left)) + "+" +
                        std::to_string(std::lround(band.width)));
    EXPECT_EQ(bands, (std::vector<std::string>{"室町 0+63", "戦国 0+63", "安土桃山 63+30", "江戸 93+7"}));

    // 光秀's bar covers x 18 to 73, years 1528 to 1583, so x 30 hits it and x 17 misses; 信長's bar
    // starts at x 24, and that first pixel counts.
    EXPECT_EQ(layout.rowAt(30, 5), 0U);  // 光秀, born 1528, is the first row
    EXPECT_EQ(layout.rowAt(17, 5), std::nullopt);
    EXPECT_EQ(layout.rowAt(24, TimelineLayout::kRowHeight + 1), 1U);
    EXPECT_EQ(layout.rowAt(24, 2 * TimelineLayout::kRowHeight), std::nullopt);
    EXPECT_TRUE(layout.dated()[0].uncertainEnd());
    EXPECT_FALSE(layout.dated()[1].uncertainEnd());
}

// What a screen reader is offered: the bars that meet the view, not every row it crosses.
TEST(TimelineLayout, RowsShownAreThoseWhoseBarsMeetTheView)
{
    TimelineLayout layout(
        {lived(u"早", 1500, 1510), lived(u"中", 1550, 1560), lived(u"遅", 1600, 1610), lived(u"長", 1505, 1605)});
    layout.setPixelsPerYear(1);  // firstYear 1490: 早 at 10+11, 長 at 15+101, 中 at 60+11, 遅 at 110+11
    const std::vector<std::size_t> all{0, 1, 2, 3};
    EXPECT_EQ(layout.rowsShown(0, 0, 200, 4 * TimelineLayout::kRowHeight), all);
    // The rows sort as 早, 長, 中, 遅. A bar that only touches the view's edge is left out: 早 ends at
    // 21 and 中 starts at 60, so the view from 21, 39 wide, holds only 長.
    EXPECT_EQ(layout.rowsShown(50, 0, 20, 4 * TimelineLayout::kRowHeight), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(layout.rowsShown(21, 0, 39, 4 * TimelineLayout::kRowHeight), (std::vector<std::size_t>{1}));
    EXPECT_EQ(layout.rowsShown(0, TimelineLayout::kRowHeight + 1, 200, TimelineLayout::kRowHeight),
              (std::vector<std::size_t>{1, 2}));
}

}  // namespace
}  // namespace sumetora::ui
