/*
 * Drives the window's search through the fixture: the reading search that routes a query to one
 * group file, the text modes that search every file, the era list and the check marks of the mode
 * menu. Tests write group files, start the window, search or click menu items, then compare the
 * result list, which list is visible, the current file from fname, the mode from kop and the
 * messages shown. Each message is an OK box, so no answer is scripted for any of them.
 */
#include <functional>

#include "search/search_mode.h"
#include "store/format/era_names.h"
#include "ui/search_mode_words.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using SearchTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"",
                                    u"本能寺で倒れる。", u"『信長公記』", u"是非に及ばず", u"吉法師"});
const FieldTexts sourin = person({u"戦国", u"大友宗麟", u"おおともそうりん", u"1530", u"1587"});
const FieldTexts nagamasu = person({u"安土桃山", u"織田長益", u"おだながます", u"1547", u"1622"});
const FieldTexts kazutoyo = person({u"安土桃山", u"山内一豊", u"やまうちかずとよ", u"1545", u"1605", u"尾張", u"",
                                    u"土佐を治める。", u"", u"", u"伊右衛門"});

// Turns a braced list into a vector so it compares directly with entryNames and trimmedItems.
std::vector<std::u16string> names(std::initializer_list<std::u16string> list) { return list; }

TEST_F(SearchTest, AReadingSearchListsTheMatchesOfTheRoutedFileAndMakesItCurrent)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga, sourin, nagamasu});
    start();
    // おだ begins with お, so the search goes to うお.txt and lists its two people whose reading begins
    // with おだ, leaving out sourin.
    search(u"おだ");
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"織田信長", u"織田長益"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_FALSE(window().listBox(ControlId::namesList).visible());
    // The names list keeps showing the starting group's people, though hidden behind the results.
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)), names({u"足利尊氏"}))
        << "a search never reloads List1";
    EXPECT_EQ(form->fname(), u"うお.txt");
    EXPECT_EQ(window().textBox(ControlId::queryBox).text(), u"おだ");
    EXPECT_TRUE(services.messages.empty());

    clickKana(u"あい.txt");
    // The group is set back to あい.txt, yet a query starting with お makes うお.txt current even when,
    // with its trailing space, it matches nobody.
    search(u"おだの ");
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
    EXPECT_EQ(form->fname(), u"うお.txt");
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"その名前の人物は見つかりません。", u"検索", MessageButtons::ok}}));
}

// A reading is typed in hiragana: a first character of another script is
// told how to search instead; an empty query or a hiragana of no group is
// simply refused.
TEST_F(SearchTest, AReadingThatBeginsOutsideTheKanaRowsIsRefused)
{
    writeFile(u"あい.txt", {takauji});
    start();
    const std::u16string notHiragana = u"読みはひらがなで入力してください。漢字の名前は検索オプションの「名前検索」で、"
                                       u"どの項目の語句も「全項目検索」で探せます。";
    const struct {
        std::u16string query;
        std::u16string message;
    } cases[] = {
        {u"足利", notHiragana},
        {u"オダ", notHiragana},
        {u" おだ", notHiragana},
        {u"", u"入力文字が不正です。"},
        {u"ぴかそ", u"入力文字が不正です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.query));
        // Seeds an earlier result, so an empty list afterwards shows that the refusal clears it.
        window().listBox(ControlId::resultsList).addItem(u"前の結果");
        services.messages.clear();
        search(c.query);
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{c.message, u"検索", MessageButtons::ok}}));
        EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
        EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
        EXPECT_FALSE(window().listBox(ControlId::namesList).visible());
        // A refused query leaves the current file and the reading mode as they were.
        EXPECT_EQ(form->fname(), u"あい.txt");
        EXPECT_EQ(form->kop(), SearchMode::reading);
    }
}

// One row per text mode: its menu item and mode, its prompt caption, a query with the names it
// must find, a query that finds nothing and the message for that.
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
    // Names come in catalogue order, so うお.txt's matches come before やわ.txt's.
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
        // 尾張 is stored only as 出身地, 是非 only in 名言.
        {ControlId::allFieldsSearchItem,
         SearchMode::allFields,
         u"語句を入力",
         u"尾張",
         {u"織田信長", u"山内一豊"},
         u"薩摩",
         u"その語句は見つかりません。"},
        {ControlId::allFieldsSearchItem,
         SearchMode::allFields,
         u"語句を入力",
         u"是非",
         {u"織田信長"},
         u"是非を",
         u"その語句は見つかりません。"},
    };
    // Starts after both files are written; the cases then run one after another on the same
    // window.
    start();
    for (const auto& mode : cases) {
        SCOPED_TRACE(controlRow(mode.menuItem.id).name);
        clickMenu(mode.menuItem);
        // The menu click alone sets the mode and the prompt, before any search.
        EXPECT_EQ(form->kop(), mode.mode);
        EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), mode.prompt);
        services.messages.clear();
        search(mode.found);
        EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), mode.names);
        EXPECT_TRUE(services.messages.empty());
        search(mode.missing);
        EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{mode.notFound, u"検索", MessageButtons::ok}}));
        // Text modes never switch files, so fname keeps the value it started with.
        EXPECT_EQ(form->fname(), u"あい.txt") << "only the reading search changes the current file";
    }
}

// The era list holds the ten eras once however often it opens, and a pick
// leaves the mode the prompt shows, so the next query searches that way.
TEST_F(SearchTest, AnEraPickListsThatEraFromAllFilesAndLeavesThePromptsMode)
{
    // nagamasu and kazutoyo are the two 安土桃山 people, in different files.
    writeFile(u"うお.txt", {nobunaga, nagamasu});
    writeFile(u"やわ.txt", {kazutoyo});
    start();
    clickMenu(ControlId::phraseSearchItem);
    clickMenu(ControlId::eraSearchItem);
    EXPECT_EQ(form->kop(), SearchMode::era);
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"語句を入力") << "the era item keeps the prompt";
    EXPECT_TRUE(window().listBox(ControlId::erasList).visible());
    // In the era mode a query matches nothing, and no not-found message follows.
    search(u"織田");
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0)
        << "in the era mode the search button only shows an empty list";
    EXPECT_TRUE(services.messages.empty());

    // Two more opens must not add the era names again.
    clickMenu(ControlId::eraSearchItem);
    clickMenu(ControlId::eraSearchItem);
    EXPECT_EQ(window().listBox(ControlId::erasList).items().toStrings(),
              std::vector<std::u16string>(kEraNames.begin(), kEraNames.end()))
        << "after three opens";
    // The pick lists the era's people from both files and hides the era list and the names list
    // together.
    window().listBox(ControlId::erasList).userSelect(8);  // 安土桃山
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"織田長益", u"山内一豊"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_FALSE(window().listBox(ControlId::erasList).visible() || window().listBox(ControlId::namesList).visible());
    // After the pick the mode goes back to the one the prompt showed, phrase here.
    EXPECT_EQ(form->kop(), SearchMode::phrase);
    search(u"土佐");
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"山内一豊"}))
        << "the next query searches the notes, as the prompt 語句を入力 says";

    clickMenu(ControlId::readingSearchItem);
    clickMenu(ControlId::eraSearchItem);
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"読みを入力");
    // An era with nobody in it shows the not-found message, and the mode still goes back to
    // reading.
    window().listBox(ControlId::erasList).userSelect(0);  // 古代: nobody
    EXPECT_EQ(window().listBox(ControlId::resultsList).count(), 0);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"その時代の人物は見つかりません。", u"検索", MessageButtons::ok}}));
    EXPECT_EQ(form->kop(), SearchMode::reading);
    search(u"おだ");
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"織田信長", u"織田長益"}));
}

// The era list lies over the query box: Escape, a find key, a kana button or
// another mode leaves it, and the query box searches in the mode that is
// checked then, never in the era mode that searches nothing.
TEST_F(SearchTest, EveryWayOutOfTheEraListBringsTheQueryBoxBack)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga, nagamasu});
    start();
    const struct {
        const char* way;
        std::function<void(SearchTest&)> leave;
        SearchMode mode;  // checked and searched in afterwards
    } cases[] = {
        {"Escape", [](SearchTest& t) { t.form->onEscapeKey(); }, SearchMode::name},
        {"a find key", [](SearchTest& t) { t.form->onFindKey(); }, SearchMode::name},
        {"a kana button", [](SearchTest& t) { t.clickKana(u"あい.txt"); }, SearchMode::name},
        {"another mode", [](SearchTest& t) { t.clickMenu(ControlId::allFieldsSearchItem); }, SearchMode::allFields},
        {"the era item's own mode again", [](SearchTest& t) { t.clickMenu(ControlId::nameSearchItem); },
         SearchMode::name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Every case starts from the name mode with the era list open, so each way out is tried
        // from the same state.
        clickMenu(ControlId::nameSearchItem);
        clickMenu(ControlId::eraSearchItem);
        ASSERT_TRUE(window().listBox(ControlId::erasList).visible());
        c.leave(*this);
        EXPECT_FALSE(window().listBox(ControlId::erasList).visible());
        EXPECT_EQ(form->kop(), c.mode);
        // Exactly one mode item is checked, the one the case expects.
        for (const SearchModeWords& words : kSearchModeWords)
            EXPECT_EQ(window().menuItem(words.menuItem).checked(), words.mode == c.mode);
        // Both mode results include the two 織田 people, so one query checks that the search left
        // the era mode.
        search(u"織田");
        EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), names({u"織田信長", u"織田長益"}));
        EXPECT_TRUE(services.messages.empty());
    }
    // After the last case the name mode is current and the results shown; Escape with no era list
    // must keep both.
    form->onEscapeKey();  // with no era list shown, Escape changes nothing
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_EQ(form->kop(), SearchMode::name);
}

// The menu's search modes are one radio group: the check mark is on the
// current mode after each choice, and after an era pick on the prompt's mode.
TEST_F(SearchTest, TheCurrentModeCarriesTheCheckMark)
{
    start();
    // Collects the captions of the checked mode items, so a result with more than one caption
    // shows a broken radio group.
    const auto checkedItems = [this] {
        std::vector<std::u16string> checked;
        for (const SearchModeWords& words : kSearchModeWords)
            if (window().menuItem(words.menuItem).checked())
                checked.push_back(window().menuItem(words.menuItem).caption());
        return checked;
    };
    // The reading mode is checked when the window starts.
    EXPECT_EQ(checkedItems(), names({u"読み検索"}));
    for (const SearchModeWords& words : kSearchModeWords) {
        clickMenu(words.menuItem);
        EXPECT_EQ(checkedItems(), std::vector<std::u16string>{window().menuItem(words.menuItem).caption()});
        EXPECT_EQ(form->kop(), words.mode);
    }
    clickMenu(ControlId::nameSearchItem);
    clickMenu(ControlId::eraSearchItem);
    // An era pick returns the check to the mode the prompt stood for, here the name mode chosen
    // before the era item.
    window().listBox(ControlId::erasList).userSelect(7);
    EXPECT_EQ(checkedItems(), names({u"名前検索"}));
    // The mode group's checks do not spill onto menu items outside it.
    EXPECT_FALSE(window().menuItem(ControlId::exitItem).checked() || window().menuItem(ControlId::undoItem).checked());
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
    // Each search starts from あい.txt and the given mode with messages cleared, so the clicked run
    // and the Enter run begin alike and their whole outcomes can be compared.
    const auto searchBy = [this](MenuItemId mode, std::u16string_view query, bool enter) {
        clickKana(u"あい.txt");
        clickMenu(mode);
        services.messages.clear();
        window().textBox(ControlId::queryBox).setText(std::u16string(query));
        enter ? window().textBox(ControlId::queryBox).pressEnter() : window().button(ControlId::searchButton).click();
        return Outcome{entryNames(window().listBox(ControlId::resultsList)), form->fname(),
                       window().listBox(ControlId::namesList).visible(),
                       window().listBox(ControlId::resultsList).visible(), services.messages};
    };
    const struct {
        MenuItemId mode;
        std::u16string_view query;
        // How many people the query must find; zero also means one message is expected.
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
        // Results, current file, both lists' visibility and messages must all equal the clicked
        // run.
        EXPECT_EQ(searchBy(c.mode, c.query, true), clicked);
    }
}

TEST_F(SearchTest, EnterInAnyOtherBoxDoesNothing)
{
    writeFile(u"あい.txt", {takauji});
    start();
    // Visits every control, typing a reading into every text box but the query box and pressing
    // Enter there.
    window().visit([this](Control& control) {
        if (control.kind() != ControlKind::textBox || &control == &window().textBox(ControlId::queryBox))
            return;
        auto& box = static_cast<TextBox&>(control);
        box.setText(u"あし");
        box.pressEnter();
    });
    // Nothing searched: the names list still shows, the results list stays hidden and no message
    // came up.
    EXPECT_TRUE(window().listBox(ControlId::namesList).visible());
    EXPECT_FALSE(window().listBox(ControlId::resultsList).visible());
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace sumetora::ui::testing
