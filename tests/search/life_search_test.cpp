/*
 * Tests the searches over lifespans: aliveIn finds who lived in a given year, livedBeside finds
 * who overlapped any of the given spans, and livesNamed gives the spans of the people of one name.
 * Each test writes the same eight people across two files, some with a doubtful or missing year.
 * Each test compares the names found, in birth order, with the names expected. People without
 * usable years are counted apart, not found.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/life_search.h"
#include "search_fixture.h"

namespace sumetora {
namespace {

using fixture::shown;

// Only era, name, reading and the two years are given; the other fields are left to
// fixture::texts.
FieldTexts lived(std::u16string name, std::u16string born, std::u16string died)
{
    return fixture::texts({u"戦国", std::move(name), u"よみ", std::move(born), std::move(died)});
}

// Two files, so that the order by birth is seen to cross them.
void writeLives()
{
    // 生年不詳 lacks a birth year and 生没不詳 has only question marks; these two make up the withoutYears
    // count of 2.
    fixture::writePersons("あい.txt", {
                                          lived(u"織田信長", u"1534", u"1582"),
                                          lived(u"足利義昭", u"1537", u"1597"),
                                          lived(u"生年不詳", u"", u"1600"),
                                          lived(u"生没不詳", u"?", u"?"),
                                      });
    // 明智光秀's birth year 1528? is the only doubtful year among people with both years, so he alone
    // is counted as uncertain.
    fixture::writePersons("やわ.txt", {
                                          lived(u"武田信玄", u"1521", u"1573"),
                                          lived(u"徳川家康", u"1542", u"1616"),
                                          lived(u"明智光秀", u"1528?", u"1582"),
                                          lived(u"足利尊氏", u"1305", u"1358"),
                                      });
}

TEST(LifeSearch, AliveInAYearByBirth)
{
    fixture::TempFolder folder;
    writeLives();
    // In 1582, 明智光秀 is found and counted uncertain; in 1583 he is gone, as he died in 1582. 武田信玄,
    // dead in 1573, drops out between those two years.
    const struct {
        double year;
        std::vector<std::u16string> names;
        std::size_t uncertain;
    } cases[] = {
        {1582, {u"明智光秀", u"織田信長", u"足利義昭", u"徳川家康"}, 1},  // both ends count
        {1573, {u"武田信玄", u"明智光秀", u"織田信長", u"足利義昭", u"徳川家康"}, 1},
        {1583, {u"足利義昭", u"徳川家康"}, 0},
        {1616, {u"徳川家康"}, 0},
        {1700, {}, 0},
    };
    for (const auto& c : cases) {
        const LifeSearchResult alive = aliveIn(c.year, fixture::nameEntry);
        EXPECT_EQ(shown(alive.found), shown(c.names)) << c.year;
        EXPECT_EQ(alive.uncertain, c.uncertain) << c.year;
        EXPECT_EQ(alive.withoutYears, 2U) << c.year;  // 生年不詳 and 生没不詳, never the end of a scan
    }
}

TEST(LifeSearch, LivedBesideIncludesThePersonAndEveryOverlap)
{
    fixture::TempFolder folder;
    writeLives();
    // The first span is 武田信玄's own, 1521 to 1573: he is found with everyone alive at some point of
    // it, but not 足利尊氏, dead by 1358. The second span falls in the gap between 1358 and 1521,
    // where nobody lived.
    const struct {
        std::vector<LifeSpan> spans;
        std::vector<std::u16string> names;
    } cases[] = {
        {{{1521, 1573, false}}, {u"武田信玄", u"明智光秀", u"織田信長", u"足利義昭", u"徳川家康"}},
        {{{1359, 1520, false}}, {}},
        {{{1200, 1305, false}}, {u"足利尊氏"}},  // a shared year is enough
        {{{1300, 1310, false}, {1600, 1610, false}}, {u"足利尊氏", u"徳川家康"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(livedBeside(c.spans, fixture::nameEntry).found), shown(c.names)) << c.spans.front().born;
}

TEST(LifeSearch, LivesNamedByTheWholeTrimmedName)
{
    fixture::TempFolder folder;
    writeLives();
    // Spaces around the name are trimmed, and only the whole name counts, so 織田 alone names
    // nobody.
    const NamedLives nobunaga = livesNamed(u" 織田信長 ");
    ASSERT_EQ(nobunaga.spans.size(), 1U);
    EXPECT_EQ(nobunaga.spans[0].born, 1534);
    EXPECT_EQ(nobunaga.spans[0].died, 1582);
    EXPECT_TRUE(livesNamed(u"織田").spans.empty());
    // A person found by the name but without years adds to withoutYears, not to spans.
    EXPECT_EQ(livesNamed(u"生年不詳").withoutYears, 1U);
}

}  // namespace
}  // namespace sumetora
