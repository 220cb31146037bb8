/*
 * Checks the help the window gives: grey placeholder words in text boxes, the query box's tooltip
 * for each search mode, and the separate usage page. The usage page must mention every editing
 * command, every search mode's menu caption and every pattern sign. Opening the page from the menu
 * must go through the services as a single request.
 */
#include <fstream>
#include <sstream>

#include "store/format/utf8.h"
#include "ui/search_mode_words.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using HelpTest = WindowTest;

// Each sign starts a line and is followed by a full-width space, so the check only matches a sign
// written as an entry in the tooltip's list.
const std::u16string kPatternSigns[] = {u"\n?　", u"\n*　", u"\n#　", u"\n[..]　", u"\n[!..]　"};

TEST_F(HelpTest, OnlyTheThreeUncaptionedBoxesShowAGreyWord)
{
    start();
    std::vector<std::pair<std::string, std::u16string>> shown;
    // visit walks every control, so the expected vector also fixes the order in which the three
    // boxes are visited.
    window().visit([&shown](Control& control) {
        if (control.kind() == ControlKind::textBox && !static_cast<TextBox&>(control).placeholder().empty())
            shown.emplace_back(control.name(), static_cast<TextBox&>(control).placeholder());
    });
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::u16string>>{
                         {"kubun", u"区分"}, {"namae", u"名前"}, {"yomi", u"読み"}}));
}

TEST_F(HelpTest, TheQueryBoxTellsWhatTheModeSearchesAndThePatternModesTheirSigns)
{
    struct Case {
        MenuItemId item;
        std::u16string searched;  // words the help must hold
        bool signs;
    };
    // Only the reading and name modes expect the pattern signs in their tooltip; every other mode
    // must not show them.
    const Case cases[] = {
        {ControlId::phraseSearchItem, u"事項にこの語句を含む", false},
        {ControlId::readingSearchItem, u"読みの始め", true},
        {ControlId::nameSearchItem, u"名前の始め", true},
        {ControlId::eraSearchItem, u"時代一覧", false},
        {ControlId::aliasSearchItem, u"別名・通称にこの語句を含む", false},
        {ControlId::worksSearchItem, u"著作・編纂・作品にこの語句を含む", false},
    };
    start();
    const TextBox& query = window().textBox(ControlId::queryBox);
    // This runs before any menu click, so it checks the tooltip of the mode the window starts in.
    EXPECT_NE(query.toolTip().find(u"読みの始め"), std::u16string::npos) << "the reading mode at start";
    for (const Case& c : cases) {
        clickMenu(c.item);
        SCOPED_TRACE(toUtf8(window().menuItem(c.item).caption()));
        EXPECT_NE(query.toolTip().find(c.searched), std::u16string::npos) << toUtf8(query.toolTip());
        for (const std::u16string& sign : kPatternSigns)
            EXPECT_EQ(query.toolTip().find(sign) != std::u16string::npos, c.signs) << toUtf8(sign);
    }
}

std::u16string usagePage()
{
    // SUMETORA_USAGE_PAGE is a path given by the build. If the file cannot be read, the result is
    // empty, and the ASSERT_FALSE below stops the test.
    std::ifstream file(SUMETORA_USAGE_PAGE);
    std::stringstream text;
    text << file.rdbuf();
    return fromUtf8(text.str());
}

TEST_F(HelpTest, TheUsagePageTellsEveryModeEveryPatternSignAndEveryCommand)
{
    const std::u16string page = usagePage();
    ASSERT_FALSE(page.empty());
    std::vector<std::u16string> words{u"新規", u"登録", u"上書", u"削除", u"元に戻す", u"戻る", u"拡大", u"Ctrl+F"};
    // Captions come from each search mode's control row, so a mode added to kSearchModeWords must
    // also appear on the page.
    for (const SearchModeWords& mode : kSearchModeWords)
        words.push_back(std::u16string(controlRow(mode.menuItem.id).caption));
    // Each sign is wrapped in > and <, so it must stand alone between markup delimiters rather
    // than only appearing inside longer text.
    for (const std::u16string sign : {u">?<", u">*<", u">#<", u">[..]<", u">[!..]<"})
        words.push_back(sign);
    for (const std::u16string& word : words)
        EXPECT_NE(page.find(word), std::u16string::npos) << toUtf8(word);

    start();
    clickMenu(ControlId::usageItem);
    // The menu item does not load the page itself; it asks the services once, with this page name.
    EXPECT_EQ(services.usagePages, std::vector<std::u16string>{u"使い方"});
}

}  // namespace
}  // namespace sumetora::ui::testing
