#include "search/search_mode.h"
#include "store/format/era_names.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using SearchTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"",
                                    u"本能寺で倒れる。", u"『信長公記』", u"", u"吉法師"});
const FieldTexts sourin = person({u"戦国", u"大友宗麟", u"おおともそうりん", u"1530", u"1587"});
const FieldTexts nagamasu = person({u"安土桃山", u"織田長益", u"おだながます", u"1547", u"1622"});
const FieldTexts kazutoyo = person({u"安土桃山", u"山内一豊", u"やまうちかずとよ", u"1545", u"1605", u"尾張", u"",
                                    u"土佐を治める。", u"", u"", u"伊右衛門"});

std::vector<std::u16string> names(std::initializer_list<std::u16string> list) { return list; }

TEST_F(SearchTest, AReadingSearchListsTheMatchesOfTheRoutedFileAndMakesItCurrent)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga, sourin, nagamasu});
    start();
    search(u"おだ");
    EXPECT_EQ(window().listBox(ControlId::resultsList).items(), names({u"織田信長", u"織田長益"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_FALSE(window().listBox(ControlId::namesList).visible());
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)), names({u"足利尊氏"}))
        << "a search never reloads List1";
    EXPECT_EQ(form->fname(), u"うお.txt");
    EXPECT_EQ(window().textBox(ControlId::queryBox).text(), u"おだ");
    EXPECT_TRUE(services.messages.empty());

    clickKana(u"あい.txt");
    search(u"おだの ");
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
    EXPECT_EQ(form->fname(), u"うお.txt");
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"その名前の人物は見つかりません。", u"検索", MessageButtons::ok}}));
}

TEST_F(SearchTest, AReadingThatBeginsOutsideTheKanaRowsIsRefused)
{
    writeFile(u"あい.txt", {takauji});
    start();
    for (const std::u16string query : {u"", u" おだ", u"オダ", u"ぴかそ"}) {
        SCOPED_TRACE(::testing::PrintToString(query));
        window().listBox(ControlId::resultsList).addItem(u"前の結果");
        services.messages.clear();
        search(query);
        EXPECT_EQ(services.messages,
                  (std::vector<ShownMessage>{{u"入力文字が不正です。", u"検索", MessageButtons::ok}}));
        EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
        EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
        EXPECT_FALSE(window().listBox(ControlId::namesList).visible());
        EXPECT_EQ(form->fname(), u"あい.txt");
    }
}

struct ModeCase {
    MenuItemId menuItem;
    SearchMode mode;
    std::u16string prompt;
    std::u16string found;
    std::vector<std::u16string> names;
    std::u16string missing;
    std::u16string notFound;
};

TEST_F(SearchTest, EachTextModeSearchesAllFilesInCatalogueOrder)
{
    writeFile(u"うお.txt", {nobunaga, sourin});
    writeFile(u"やわ.txt", {kazutoyo});
    const ModeCase cases[] = {
        {ControlId::nameSearchItem,
         SearchMode::name,
         u"名前を入力",
         u"?内",
         {u"山内一豊"},
         u"豊臣",
         u"その名前の人物は見つかりません。"},
        {ControlId::phraseSearchItem,
         SearchMode::phrase,
         u"語句を入力",
         u"る。",
         {u"織田信長", u"山内一豊"},
         u"戦う",
         u"その語句は見つかりません。"},
        {ControlId::aliasSearchItem,
         SearchMode::alias,
         u"名前を入力",
         u"法師",
         {u"織田信長"},
         u"秀吉",
         u"その名前は見つかりません。"},
        {ControlId::worksSearchItem,
         SearchMode::works,
         u"名前を入力",
         u"信長",
         {u"織田信長"},
         u"記録",
         u"その語句は見つかりません。"},
    };
    start();
    for (const auto& mode : cases) {
        SCOPED_TRACE(controlSpec(mode.menuItem.id).name);
        clickMenu(mode.menuItem);
        EXPECT_EQ(form->kop(), mode.mode);
        EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), mode.prompt);
        services.messages.clear();
        search(mode.found);
        EXPECT_EQ(window().listBox(ControlId::resultsList).items(), mode.names);
        EXPECT_TRUE(services.messages.empty());
        search(mode.missing);
        EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{mode.notFound, u"検索", MessageButtons::ok}}));
        EXPECT_EQ(form->fname(), u"あい.txt") << "only the reading search changes the current file";
    }
}

TEST_F(SearchTest, TheEraListGrowsByTenEachTimeAndAPickListsThatEraFromAllFiles)
{
    writeFile(u"うお.txt", {nobunaga, nagamasu});
    writeFile(u"やわ.txt", {kazutoyo});
    start();
    clickMenu(ControlId::phraseSearchItem);
    clickMenu(ControlId::eraSearchItem);
    EXPECT_EQ(form->kop(), SearchMode::era);
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"語句を入力") << "the era item keeps the prompt";
    EXPECT_TRUE(window().listBox(ControlId::erasList).visible());
    search(u"織田");
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0)
        << "in the era mode the search button only shows an empty list";
    EXPECT_TRUE(services.messages.empty());

    clickMenu(ControlId::eraSearchItem);
    ASSERT_EQ(window().listBox(ControlId::erasList).count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(window().listBox(ControlId::erasList).item(i), kEraNames[static_cast<std::size_t>(i % 10)]);
    clickMenu(ControlId::readingSearchItem);  // the era list stays over the search area
    EXPECT_TRUE(window().listBox(ControlId::erasList).visible());
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"読みを入力");

    window().listBox(ControlId::erasList).userSelect(18);  // 安土桃山 of the second ten
    EXPECT_EQ(window().listBox(ControlId::resultsList).items(), names({u"織田長益", u"山内一豊"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_FALSE(window().listBox(ControlId::erasList).visible() || window().listBox(ControlId::namesList).visible());
    EXPECT_EQ(form->kop(), SearchMode::reading);

    clickMenu(ControlId::eraSearchItem);
    window().listBox(ControlId::erasList).userSelect(0);  // 古代: nobody
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"その時代の人物は見つかりません。", u"検索", MessageButtons::ok}}));
}

TEST_F(SearchTest, AResultOpensFromTheLastFileThatHoldsTheNameWithTheYearsAsStored)
{
    const FieldTexts inKako = person({u"戦国", u"今川義元", u"いまがわよしもと", u"1519", u"1560"});
    const FieldTexts inYawa = person({u"戦国", u"今川義元", u"よしもと", u"1500", u"1560", u"駿河"});
    writeFile(u"かこ.txt", {inKako});
    writeFile(u"やわ.txt", {kazutoyo, inYawa});
    start();
    clickMenu(ControlId::nameSearchItem);
    search(u"今川");
    ASSERT_EQ(window().listBox(ControlId::resultsList).items(), names({u"今川義元", u"今川義元"}));
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_EQ(form->fname(), u"やわ.txt");
    EXPECT_EQ(form->n(), 2);
    EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), u"駿河");
    EXPECT_EQ(window().textBox(ControlId::birthYearBox).text(), u"1500  ");
    EXPECT_EQ(window().textBox(ControlId::deathYearBox).text(), u"1560  ");
    EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"61");
    EXPECT_EQ(window().textBox(ControlId::queryBox).text(), u"") << "a new search needs a new query";
    EXPECT_EQ(services.repaints, 1);
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
}

TEST_F(SearchTest, TheReadingModeOpensTheLastRecordOfTheNameInTheCurrentFileOnly)
{
    const FieldTexts first = person({u"", u"山内一豊", u"やまうちかずとよ", u"1545", u"1605"});
    const FieldTexts second = person({u"", u"山内一豊", u"やまうちかずとよ", u"1546", u"1606", u"遠江"});
    writeFile(u"やわ.txt", {kazutoyo, first, second});
    writeFile(u"かこ.txt", {person({u"", u"今川義元"})});
    start();
    search(u"やまうち");
    ASSERT_EQ(window().listBox(ControlId::resultsList).count(), 3);
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), u"遠江");
    EXPECT_EQ(form->n(), 3);

    // A name-search result picked in the reading mode is looked for in the current file alone.
    clickMenu(ControlId::nameSearchItem);
    search(u"今川");
    clickMenu(ControlId::readingSearchItem);
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(form->fname(), u"やわ.txt");
}

// Enter in the query box runs the very search of a click on 検索: the same
// results, current file, shown lists and messages, whatever the outcome.
TEST_F(SearchTest, EnterInTheQueryBoxSearchesAsTheSearchButtonDoes)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga, sourin, nagamasu});
    start();
    struct Outcome {
        std::vector<std::u16string> results;
        std::u16string fname;
        bool list1Shown, list2Shown;
        std::vector<ShownMessage> messages;
        bool operator==(const Outcome&) const = default;
    };
    const auto searchBy = [this](MenuItemId mode, std::u16string_view query, bool enter) {
        clickKana(u"あい.txt");
        clickMenu(mode);
        services.messages.clear();
        window().textBox(ControlId::queryBox).setText(std::u16string(query));
        enter ? window().textBox(ControlId::queryBox).pressEnter() : window().button(ControlId::searchButton).click();
        return Outcome{window().listBox(ControlId::resultsList).items(), form->fname(),
                       window().listBox(ControlId::namesList).visible(),
                       window().listBox(ControlId::resultsList).visible(), services.messages};
    };
    const struct {
        MenuItemId mode;
        std::u16string_view query;
        std::size_t found;
    } cases[] = {{ControlId::readingSearchItem, u"おだ", 2},
                 {ControlId::readingSearchItem, u"オダ", 0},
                 {ControlId::nameSearchItem, u"織田", 2},
                 {ControlId::nameSearchItem, u"今川", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::u16string(c.query)));
        const Outcome clicked = searchBy(c.mode, c.query, false);
        EXPECT_EQ(clicked.results.size(), c.found);
        EXPECT_EQ(clicked.messages.size(), c.found ? 0u : 1u);
        EXPECT_EQ(searchBy(c.mode, c.query, true), clicked);
    }
}

TEST_F(SearchTest, EnterInAnyOtherBoxDoesNothing)
{
    writeFile(u"あい.txt", {takauji});
    start();
    window().visit([this](Control& control) {
        if (control.kind() != ControlKind::textBox || &control == &window().textBox(ControlId::queryBox))
            return;
        auto& box = static_cast<TextBox&>(control);
        box.setText(u"あし");
        box.pressEnter();
    });
    EXPECT_TRUE(window().listBox(ControlId::namesList).visible());
    EXPECT_FALSE(window().listBox(ControlId::resultsList).visible());
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace sumetora::ui::testing
