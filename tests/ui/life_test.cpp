/*
 * Checks the searches and views based on birth and death years. An alive-year search takes a
 * western year or an era name with a year. Contemporaries are searched from the person currently
 * shown. The timeline draws the list in view, and picking a bar shows that person and selects them
 * in the list. writeLives spreads five people over three files; 某 has no birth year, and 明智光秀's
 * birth year carries a question mark.
 */
#include "ui/life_words.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using LifeTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"});
const FieldTexts mitsuhide = person({u"戦国", u"明智光秀", u"あけちみつひで", u"1528?", u"1582"});
const FieldTexts ieyasu = person({u"江戸", u"徳川家康", u"とくがわいえやす", u"1542", u"1616"});
const FieldTexts unknown = person({u"戦国", u"某", u"なにがし", u"", u"1580"});

// This turns a braced list into a vector so that EXPECT_EQ can compare it with entryNames.
std::vector<std::u16string> names(std::initializer_list<std::u16string> list) { return list; }

void writeLives()
{
    // 某 has no birth year, so every year-based search leaves him out and counts him separately.
    LifeTest::writeFile(u"あい.txt", {takauji, mitsuhide, unknown});
    LifeTest::writeFile(u"うお.txt", {nobunaga});
    LifeTest::writeFile(u"たと.txt", {ieyasu});
}

TEST_F(LifeTest, TheAliveSearchListsByBirthAndOpensItsPeople)
{
    writeLives();
    start();
    clickMenu(ControlId::aliveSearchItem);
    EXPECT_EQ(form->kop(), SearchMode::aliveYear);
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"年を入力");
    EXPECT_NE(window().textBox(ControlId::queryBox).toolTip().find(u"天正10"), std::u16string::npos);
    // 天正十年, written with a kanji numeral, must give the same people as 1582. In both cases the
    // title quotes the text as typed.
    for (const std::u16string typed : {u"1582", u"天正十年"}) {
        search(typed);
        // People alive in 1582 are sorted by birth year: 1528?, 1534, 1542. 尊氏 is too early, and 某
        // is skipped.
        EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"明智光秀", u"織田信長", u"徳川家康"}));
        // The one uncertain person counted in the title is 光秀, whose birth year ends in a question
        // mark.
        EXPECT_EQ(services.title, u"Sumetora — 生存年検索「" + typed + u"」1582年、うち生没年が不確か1人 (3人)");
    }
    EXPECT_TRUE(services.messages.empty());

    window().listBox(ControlId::resultsList).userSelect(1);
    EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"織田信長");
    // Opening a result makes that person's file current.
    EXPECT_EQ(form->fname(), u"うお.txt");
    EXPECT_EQ(liveEditingButtons(), u"上書 削除");
}

TEST_F(LifeTest, AYearNotUnderstoodOrWithNobodyIsTold)
{
    writeLives();
    start();
    clickMenu(ControlId::aliveSearchItem);
    const struct {
        std::u16string typed;
        std::u16string message;
    } cases[] = {
        {u"天聖10年", u"「天聖」という元号は見つかりません。西暦（1582）か、元号と年（天正10年）で入力してください。"},
        {u"天正21", u"「天正21」という年はありません。天正は20年までです。"},
        {u"昔", u"「昔」という元号は見つかりません。西暦（1582）か、元号と年（天正10年）で入力してください。"},
        {u"", u"「」は年として読めません。西暦（1582）か、元号と年（天正10年）で入力してください。"},
        {u"1700", u"その年に生きていた人物は見つかりません。生年か没年のない1人は探す対象に入っていません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        // Messages are cleared so that each case must produce exactly the one expected message.
        services.messages.clear();
        search(c.typed);
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{c.message, u"検索", MessageButtons::ok}}));
        EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
        // After a refused search the results list is empty but still shown.
        EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    }
}

TEST_F(LifeTest, ContemporariesOfTheShownPersonIncludeAndSelectThem)
{
    writeLives();
    start();
    clickMenu(ControlId::contemporariesItem);
    // Nobody is shown yet, so the search is refused.
    EXPECT_EQ(lastMessage()->text, u"同時代の人物を探すには、先に人物を表示してください。");

    window().listBox(ControlId::namesList).userSelect(2);  // 某, born in no known year
    clickMenu(ControlId::contemporariesItem);
    EXPECT_EQ(lastMessage()->text, u"この人物は生年か没年が分からないため、同時代の人物を探せません。");
    // The refusal does not replace the 名前 list with the results.
    EXPECT_TRUE(window().listBox(ControlId::namesList).visible());

    clickKana(u"たと.txt");
    window().listBox(ControlId::namesList).userSelect(0);
    services.messages.clear();
    clickMenu(ControlId::contemporariesItem);
    const ListBox& results = window().listBox(ControlId::resultsList);
    // 家康 lived from 1542 to 1616, so his lifetime overlaps those of 光秀 and 信長, but not that of 尊氏.
    EXPECT_EQ(entryNames(results), names({u"明智光秀", u"織田信長", u"徳川家康"}));
    // The results select the person searched from, who is at index 2, so he stays shown.
    EXPECT_EQ(results.selectedIndex(), 2);
    EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"徳川家康");
    EXPECT_EQ(services.title, u"Sumetora — 同時代の人物「徳川家康」、うち生没年が不確か1人 (3人)");
    EXPECT_TRUE(services.messages.empty());
}

// The timeline draws the list in view; a click on a bar shows that person.
TEST_F(LifeTest, TheTimelineShowsTheListInViewAndItsBarsOpenTheirPeople)
{
    writeLives();
    start();
    clickMenu(ControlId::timelineItem);
    ASSERT_TRUE(services.timeline);
    // With the 名前 list in view, the title names the current file's kana.
    EXPECT_EQ(services.timeline->title, u"年表 — あい");
    std::vector<std::u16string> shown;
    for (const TimelinePerson& person : services.timeline->people)
        shown.push_back(person.accessibleName());
    // People appear in file order. 某 has no birth year, so his name has nothing before the dash.
    EXPECT_EQ(shown, names({u"足利尊氏, 1305–1358", u"明智光秀, 1528?–1582", u"某, –1580"}));
    EXPECT_FALSE(services.timeline->people[2].dated());

    // Picking a bar passes its record, and the window selects that person's entry in the list it
    // shows.
    services.timeline->pick(services.timeline->people[1].record);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
    EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"明智光秀");

    clickMenu(ControlId::aliveSearchItem);
    search(u"1600");
    clickMenu(ControlId::timelineItem);
    // After a search, the timeline is titled from the search instead of from a file.
    EXPECT_EQ(services.timeline->title, u"年表 — 生存年検索「1600」1600年");
    // Only 家康 was alive in 1600, since 光秀 and 信長 both died in 1582.
    ASSERT_EQ(services.timeline->people.size(), 1U);
    services.timeline->pick(services.timeline->people[0].record);
    EXPECT_EQ(window().listBox(ControlId::resultsList).selectedIndex(), 0);
    EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"徳川家康");
}

}  // namespace
}  // namespace sumetora::ui::testing
