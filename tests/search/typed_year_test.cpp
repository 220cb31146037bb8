/*
 * Tests readTypedYear, which turns typed text into a Western year. It accepts plain or full-width
 * digits and an era name followed by digit or kanji numerals, with 元年 for the era's first year.
 * Refusals set status to the kind of failure, what to the part not understood and lastYear to the
 * final year of an overrun era.
 */
#include <string>

#include <gtest/gtest.h>

#include "search/typed_year.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

using Status = TypedYear::Status;

// Worked example: 天正元年 reads as 1573, so 天正10 is 1573 + 9 = 1582 and 天正二十年 is 1573 + 19 = 1592.
// Spaces and a trailing 年 around plain digits are accepted, as in " 1582年 ".
TEST(TypedYear, WesternYearsAndErasWithTheirYears)
{
    const struct {
        std::u16string typed;
        int year;
    } cases[] = {
        {u"1582", 1582},       {u" 1582年 ", 1582}, {u"１５８２", 1582}, {u"天正10", 1582},
        {u"天正十年", 1582},   {u"天正10年", 1582}, {u"天正１０", 1582}, {u"天正元年", 1573},
        {u"天正二十年", 1592}, {u"令和元年", 2019}, {u"大化元年", 645},  {u"天平勝宝2年", 750},
        {u"天平2年", 730},     {u"延宝三年", 1675}, {u"元和元年", 1615}, {u"0", 0},
    };
    for (const auto& c : cases) {
        const TypedYear typed = readTypedYear(c.typed);
        EXPECT_EQ(typed.status, Status::year) << toUtf8(c.typed);
        EXPECT_EQ(typed.year, c.year) << toUtf8(c.typed);
    }
}

// what holds the era name for an unknown era or one run past its end. For text that is no year it
// holds the whole typed text. Example: 天正21 is refused with lastYear 20, because 天正 ends at its
// twentieth year.
TEST(TypedYear, RefusalsNameWhatWasNotUnderstood)
{
    const struct {
        std::u16string typed;
        Status status;
        std::u16string what;
        int lastYear;
    } cases[] = {
        {u"天聖10年", Status::unknownEra, u"天聖", 0},
        {u"慶長元年", Status::year, u"", 0},  // a known era, for contrast
        {u"天正21", Status::pastEraEnd, u"天正", 20},
        {u"明治46年", Status::pastEraEnd, u"明治", 45},
        {u"天正", Status::notAYear, u"天正", 0},
        {u"天正0年", Status::notAYear, u"天正0年", 0},
        {u"天正十年頃", Status::notAYear, u"天正十年頃", 0},
        {u"", Status::notAYear, u"", 0},
        {u"十年", Status::notAYear, u"十年", 0},
    };
    for (const auto& c : cases) {
        const TypedYear typed = readTypedYear(c.typed);
        EXPECT_EQ(typed.status, c.status) << toUtf8(c.typed);
        // what is compared only for refusals, since a year carries nothing to report there.
        // lastYear is checked in every case and is 0 unless an era was overrun.
        if (c.status != Status::year) {
            EXPECT_EQ(toUtf8(typed.what), toUtf8(c.what)) << toUtf8(c.typed);
        }
        EXPECT_EQ(typed.lastYear, c.lastYear) << toUtf8(c.typed);
    }
}

}  // namespace
}  // namespace sumetora
