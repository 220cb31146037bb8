/*
 * Checks the status line. Its news tells what the last action did, and its standing shows the
 * number of people in view and, when not at standard size, the zoom. The first test runs one table
 * of steps in order on the same window, each step building on the file and history the earlier
 * ones left, and checks both texts after each. The second test sets an observer to see each time
 * the window is told something.
 */
#include <filesystem>
#include <functional>

#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using StatusLineTest = WindowTest;

const FieldTexts takauji = person({u"室町", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts yoshimitsu = person({u"室町", u"足利義満", u"あしかがよしみつ", u"1358", u"1408"});

// One row of the run: a label for failures, the action, and the two texts expected after it.
struct Step {
    const char* what;
    std::function<void(WindowTest&)> act;
    std::u16string news;  // what the status line says after the step
    // The expected count of people and, once zoomed, the zoom.
    std::u16string standing;
};

void pick(WindowTest& t, int entry) { t.window().listBox(ControlId::namesList).userSelect(entry); }

// One run through every action that answers on the status line, and ones
// that must leave its news alone.
TEST_F(StatusLineTest, EachSaveUndoCopyAndCsvStepSaysWhatItDidAndTheLineKeepsTheCountAndZoom)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu});
    fixture::writeBytes("in.csv", "名前,読み\n今川義元,いまがわよしもと\n");
    start();
    // Order matters here. 足利義政 is registered after entry 1, so he is entry 2 for the delete, and
    // the three undos take back delete, overwrite and register, newest first, moving the count 2,
    // 3, 2.
    const Step steps[] = {
        {"start", [](WindowTest&) {}, u"", u"2人"},
        {"register",
         [](WindowTest& t) {
             pick(t, 1);
             t.window().button(ControlId::newButton).click();
             t.type(person({u"室町", u"足利義政", u"あしかがよしまさ"}));
             t.window().button(ControlId::registerButton).click();
         },
         u"「足利義政」を登録しました（あい）", u"3人"},
        {"register refused: the name is too long, the news stays",
         [](WindowTest& t) {
             t.window().button(ControlId::newButton).click();
             t.type(person({u"", u"名前名前名前名前名前名前", u"あ"}));
             t.window().button(ControlId::registerButton).click();
         },
         u"「足利義政」を登録しました（あい）", u"3人"},
        {"overwrite",
         [](WindowTest& t) {
             pick(t, 0);
             t.window().fieldBox(FieldId::kani).setText(u"征夷大将軍");
             t.clickAnsweringYes(ControlId::overwriteButton);
         },
         u"「足利尊氏」を上書しました", u"3人"},
        {"delete",
         [](WindowTest& t) {
             pick(t, 2);
             t.clickAnsweringYes(ControlId::deleteButton);
         },
         u"「足利義政」を削除しました", u"2人"},
        {"undo of the delete", [](WindowTest& t) { t.clickMenu(ControlId::undoItem); },
         u"元に戻しました: 「足利義政」の削除", u"3人"},
        {"undo of the overwrite", [](WindowTest& t) { t.clickMenu(ControlId::undoItem); },
         u"元に戻しました: 「足利尊氏」の上書", u"3人"},
        {"undo of the register", [](WindowTest& t) { t.clickMenu(ControlId::undoItem); },
         u"元に戻しました: 「足利義政」の登録", u"2人"},
        {"copy",
         [](WindowTest& t) {
             pick(t, 0);
             t.clickMenu(ControlId::copyPersonItem);
         },
         u"人物をコピーしました", u"2人"},
        {"zoom in", [](WindowTest& t) { t.clickMenu(ControlId::zoomInItem); }, u"人物をコピーしました",
         u"2人　表示 125%"},
        {"export",
         [](WindowTest& t) {
             // The chooser is given its path before the menu item opens it; the export then writes
             // both people and names the file in its news.
             t.services.willChoose(std::filesystem::path("out.csv"));
             t.clickMenu(ControlId::exportItem);
         },
         u"CSVに2人を書き出しました（out.csv）", u"2人　表示 125%"},
        {"import",
         [](WindowTest& t) {
             t.services.willChoose(std::filesystem::path("in.csv"));
             // The import asks a question, answered Yes, then reads the one data row under the
             // header of in.csv, so the count goes to 3.
             t.services.willAnswer(MessageAnswer::yes);
             t.clickMenu(ControlId::importItem);
         },
         u"CSVから1人を読み込みました（in.csv）", u"3人　表示 125%"},
        {"undo of the import", [](WindowTest& t) { t.clickMenu(ControlId::undoItem); },
         u"元に戻しました: CSVの読み込み（1人）", u"2人　表示 125%"},
        {"standard size", [](WindowTest& t) { t.clickMenu(ControlId::standardSizeItem); },
         u"元に戻しました: CSVの読み込み（1人）", u"2人"},
        {"search: the count of the results in view",
         [](WindowTest& t) {
             // In name search the count follows the results in view: 足利 finds both people and 足利義満
             // one, while the news stays as it was.
             t.clickMenu(ControlId::nameSearchItem);
             t.search(u"足利");
         },
         u"元に戻しました: CSVの読み込み（1人）", u"2人"},
        {"search finding one", [](WindowTest& t) { t.search(u"足利義満"); }, u"元に戻しました: CSVの読み込み（1人）",
         u"1人"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(form->statusLine().news(), step.news);
        EXPECT_EQ(form->statusLine().standing(), step.standing);
    }
}

// The window hears the same news told twice, so that it shows again.
TEST_F(StatusLineTest, TheSameNewsToldAgainReachesTheWindowAgain)
{
    // Records each call, so a text told twice shows up as two entries.
    struct Heard : StatusLineObserver {
        std::vector<std::u16string> news;
        std::vector<std::u16string> standings;
        void told(std::u16string_view text) override { news.emplace_back(text); }
        void standingChanged(std::u16string_view text) override { standings.emplace_back(text); }
    } heard;
    writeFile(u"あい.txt", {takauji});
    start();
    // Set after start(), so only the calls made from here on are heard.
    form->statusLine().setObserver(&heard);
    pick(*this, 0);
    clickMenu(ControlId::copyPersonItem);
    clickMenu(ControlId::copyPersonItem);
    clickMenu(ControlId::zoomInItem);
    clickMenu(ControlId::zoomInItem);
    // The copy told twice is heard twice; the pick and the copies add no standing, and each zoom
    // step adds one, 125% then 150%.
    EXPECT_EQ(heard.news, (std::vector<std::u16string>{u"人物をコピーしました", u"人物をコピーしました"}));
    EXPECT_EQ(heard.standings, (std::vector<std::u16string>{u"1人　表示 125%", u"1人　表示 150%"}));
}

}  // namespace
}  // namespace sumetora::ui::testing
