/*
 * Drives the outside search entry point, form->searchFor, with each search mode in turn over three
 * kana files, and checks what a user searching by hand would see: the results list, the window
 * title with its count, and no message. The cases share one started window, so each search
 * replaces the results of the one before. A second test checks the message shown when an era
 * search finds nobody.
 */
#include "search/search_mode.h"
#include "store/format/utf8.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using OutsideSearchTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts nobunaga =
    person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"", u"本能寺で倒れる。"});
const FieldTexts kazutoyo = person({u"安土桃山", u"山内一豊", u"やまうちかずとよ", u"1545", u"1605", u"尾張"});

// Done as the user would: the mode is left checked, the words in the query
// box, and the title names the search.
TEST_F(OutsideSearchTest, SearchesInTheModeAskedAndShowsItAsTheUsersOwnSearch)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga});
    writeFile(u"やわ.txt", {kazutoyo});
    start();
    const struct {
        SearchMode mode;
        std::u16string words;
        std::vector<std::u16string> found;
        std::u16string title;
    } cases[] = {
        {SearchMode::reading, u"おだ", {u"織田信長"}, u"Sumetora — 読み検索「おだ」 (1人)"},
        {SearchMode::allFields, u"尾張", {u"織田信長", u"山内一豊"}, u"Sumetora — 全項目検索「尾張」 (2人)"},
        {SearchMode::name, u"足利", {u"足利尊氏"}, u"Sumetora — 名前検索「足利」 (1人)"},
        {SearchMode::era, u"安土桃山", {u"山内一豊"}, u"Sumetora — 時代検索「安土桃山」 (1人)"},
    };
    for (const auto& c : cases) {
        form->searchFor(c.mode, c.words);
        // The query words are streamed as UTF-8 so that a failing row names its own case.
        EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), c.found) << toUtf8(c.words);
        // The title carries the mode's name, the words in brackets and the count of people found,
        // e.g. 2人 for the two 尾張 matches.
        EXPECT_EQ(services.title, c.title);
    }
    EXPECT_TRUE(services.messages.empty());
    // Checked only after the loop, whose last case is an era search; kop() must then be
    // SearchMode::name.
    EXPECT_EQ(form->kop(), SearchMode::name) << "after an era pick the mode goes back to the prompt's";
}

TEST_F(OutsideSearchTest, AnEraOfNoNameIsToldAsAnEmptyEraSearch)
{
    writeFile(u"あい.txt", {takauji});
    start();
    // A word that names no era: the search finds nobody and says so in a message rather than
    // showing an empty list.
    form->searchFor(SearchMode::era, u"未来");
    EXPECT_EQ(lastMessage(), (ShownMessage{u"その時代の人物は見つかりません。", u"検索", MessageButtons::ok}));
}

}  // namespace
}  // namespace sumetora::ui::testing
