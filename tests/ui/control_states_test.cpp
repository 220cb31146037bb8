/*
 * Drives the main window through short user stories and checks, for each one, which list is
 * visible, whether the era list shows, and which editing buttons are live. Each Situation starts
 * from the same three-person あい.txt and a fresh start(), runs its reach function on the WindowTest
 * fixture, and then compares what is shown. A second test follows an opened era result through
 * Overwrite to the file it came from.
 */
#include <functional>

#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

// The situations the user meets, each reached by a short story, with the
// list in view, whether the era list covers the search area, and the editing
// buttons that can be clicked.
struct Situation {
    const char* name;
    std::function<void(WindowTest&)> reach;
    ControlId listShown;  // namesList or resultsList
    // True when the era list is expected to be visible, covering the search area.
    bool eraListShown;
    // The captions of the live editing buttons as liveEditingButtons joins them, separated by
    // spaces; empty when none can be clicked.
    std::u16string liveButtons;
};

// Index 1 is the second listed name, 武田信玄 in the file the test writes.
void selectPerson(WindowTest& t) { t.window().listBox(ControlId::namesList).userSelect(1); }
void newEntry(WindowTest& t)
{
    selectPerson(t);
    t.window().button(ControlId::newButton).click();
}
void searchResults(WindowTest& t) { t.search(u"た"); }
void nameResults(WindowTest& t)
{
    t.clickMenu(ControlId::nameSearchItem);
    t.search(u"武田");
}
void eraResults(WindowTest& t)
{
    t.clickMenu(ControlId::eraSearchItem);
    // Picking an era runs the era search and shows its results.
    t.window().listBox(ControlId::erasList).userSelect(7);
}

void registerEntry(WindowTest& t)
{
    t.type(person({u"戦国", u"真田幸村"}));
    t.window().button(ControlId::registerButton).click();
}

// Clicks Overwrite and answers yes to its question.
void overwrite(WindowTest& t) { t.clickAnsweringYes(ControlId::overwriteButton); }

// Another program puts someone else where the listed 武田信玄 stood.
void changeSecondRecord(WindowTest& t)
{
    // Rewrites the whole file, so the second record is now 今川義元.
    t.writeFile(u"あい.txt",
                {person({u"戦国", u"上杉謙信"}), person({u"戦国", u"今川義元"}), person({u"戦国", u"北条氏康"})});
}

// clang-format off
const Situation kSituations[] = {
    {"browsing after start", [](WindowTest&) {}, ControlId::namesList, false, u"新規"},
    {"browsing after a kana button", [](WindowTest& t) { selectPerson(t); t.clickKana(u"あい.txt"); }, ControlId::namesList, false, u"新規"},
    {"browsing after Register", [](WindowTest& t) { newEntry(t); registerEntry(t); }, ControlId::namesList, false, u"新規"},
    {"browsing after Overwrite", [](WindowTest& t) { selectPerson(t); overwrite(t); }, ControlId::namesList, false, u"新規"},
    {"browsing after Delete", [](WindowTest& t) {
         selectPerson(t);
         // Answering no to Delete's question keeps the record, yet the window is expected to go
         // back to browsing with only 新規 live.
         t.services.willAnswer(MessageAnswer::no);
         t.window().button(ControlId::deleteButton).click();
     }, ControlId::namesList, false, u"新規"},
    {"person selected", selectPerson, ControlId::namesList, false, u"新規 上書 削除"},
    {"a name selected whose record changed since it was listed",
     [](WindowTest& t) { changeSecondRecord(t); selectPerson(t); }, ControlId::namesList, false, u"新規 上書 削除"},
    {"browsing after an undo", [](WindowTest& t) { selectPerson(t); overwrite(t); t.clickMenu(ControlId::undoItem); }, ControlId::namesList,
     false, u"新規"},
    {"typing kept after an Overwrite of a record changed elsewhere",
     [](WindowTest& t) { selectPerson(t); changeSecondRecord(t); overwrite(t); }, ControlId::namesList, false, u"新規"},
    {"typing kept after a Register into a file changed elsewhere",
     [](WindowTest& t) { newEntry(t); changeSecondRecord(t); registerEntry(t); }, ControlId::namesList, false, u"新規 登録"},
    {"typing brought to the group a refused Register named", [](WindowTest& t) {
         // 新規 is clicked with nothing selected, unlike newEntry.
         t.window().button(ControlId::newButton).click();
         t.type(person({u"戦国", u"真田幸村", u"さなだゆきむら"}));
         t.window().button(ControlId::registerButton).click();
         // さそ.txt is the group the refused Register named; after going there the typing is kept,
         // so 登録 stays live.
         t.clickKana(u"さそ.txt");
     }, ControlId::namesList, false, u"新規 登録"},
    {"new entry", newEntry, ControlId::namesList, false, u"新規 登録"},
    {"another person selected after New", [](WindowTest& t) { newEntry(t); t.window().listBox(ControlId::namesList).userSelect(2); },
     ControlId::namesList, false, u"新規 上書 削除"},
    {"search results", [](WindowTest& t) { selectPerson(t); searchResults(t); }, ControlId::resultsList, false, u""},
    {"search results after New", [](WindowTest& t) { newEntry(t); searchResults(t); }, ControlId::resultsList, false, u"登録"},
    {"era list open", [](WindowTest& t) { selectPerson(t); t.clickMenu(ControlId::eraSearchItem); }, ControlId::namesList, true, u"新規 上書 削除"},
    {"era list open over results", [](WindowTest& t) { searchResults(t); t.clickMenu(ControlId::eraSearchItem); },
     ControlId::resultsList, true, u""},
    {"era list left for another mode over results", [](WindowTest& t) { searchResults(t); t.clickMenu(ControlId::eraSearchItem); t.clickMenu(ControlId::nameSearchItem); },
     ControlId::resultsList, false, u""},
    {"era list left by a kana button", [](WindowTest& t) { t.clickMenu(ControlId::eraSearchItem); t.clickKana(u"かこ.txt"); },
     ControlId::namesList, false, u"新規"},
    {"era list left by Escape", [](WindowTest& t) { selectPerson(t); t.clickMenu(ControlId::eraSearchItem); t.form->onEscapeKey(); },
     ControlId::namesList, false, u"新規 上書 削除"},
    {"era results", [](WindowTest& t) { selectPerson(t); eraResults(t); }, ControlId::resultsList, false, u""},
    {"era results after New", [](WindowTest& t) { newEntry(t); eraResults(t); }, ControlId::resultsList, false, u"登録"},
    {"a result opened", [](WindowTest& t) { selectPerson(t); eraResults(t); t.window().listBox(ControlId::resultsList).userSelect(0); },
     ControlId::resultsList, false, u"上書 削除"},
    {"a search result opened", [](WindowTest& t) { nameResults(t); t.window().listBox(ControlId::resultsList).userSelect(0); },
     ControlId::resultsList, false, u"上書 削除"},
    {"a result opened whose record changed since the search", [](WindowTest& t) {
         // Searches by name first, so the listed result predates the change of the file.
         nameResults(t);
         changeSecondRecord(t);
         // Opening a result whose record no longer matches leaves no editing button live.
         t.window().listBox(ControlId::resultsList).userSelect(0);
     }, ControlId::resultsList, false, u""},
    {"Delete of an opened result", [](WindowTest& t) {
         nameResults(t);
         t.window().listBox(ControlId::resultsList).userSelect(0);
         // After a confirmed Delete, the results stay in view with no editing button live.
         t.clickAnsweringYes(ControlId::deleteButton);
     }, ControlId::resultsList, false, u""},
    {"Register while results are shown", [](WindowTest& t) { newEntry(t); searchResults(t); registerEntry(t); },
     ControlId::resultsList, false, u""},
    {"Overwrite while results are shown", [](WindowTest& t) {
         selectPerson(t);
         eraResults(t);
         t.window().listBox(ControlId::resultsList).userSelect(0);
         overwrite(t);
     }, ControlId::resultsList, false, u""},
};
// clang-format on

TEST_F(WindowTest, EachSituationShowsItsListsAndLiveButtons)
{
    // Only 武田信玄 has a reading, so a reading search over this file can find only that person.
    const auto people = {person({u"戦国", u"上杉謙信"}), person({u"戦国", u"武田信玄", u"たけだしんげん"}),
                         person({u"戦国", u"北条氏康"})};
    for (const Situation& situation : kSituations) {
        SCOPED_TRACE(situation.name);
        // Written again for every situation, since Overwrite, Delete, Register and
        // changeSecondRecord change the file.
        writeFile(u"あい.txt", people);
        // start() builds the window anew, so no state carries over from the previous situation.
        start();
        situation.reach(*this);
        const bool list1 = situation.listShown == ControlId::namesList;
        EXPECT_EQ(window().listBox(ControlId::namesList).visible(), list1);
        EXPECT_EQ(window().listBox(ControlId::resultsList).visible(), !list1);
        EXPECT_EQ(window().listBox(ControlId::erasList).visible(), situation.eraListShown);
        EXPECT_EQ(liveEditingButtons(), situation.liveButtons);
        // Between events List1 is enabled, and Delete is live only for an entry selected in the list shown.
        EXPECT_TRUE(window().listBox(ControlId::namesList).enabled());
        // A live Delete must match a selection in whichever list is shown.
        if (window().button(ControlId::deleteButton).enabled()) {
            const ListBox& shownList =
                list1 ? window().listBox(ControlId::namesList) : window().listBox(ControlId::resultsList);
            EXPECT_GE(shownList.selectedIndex(), 0);
        }
    }
}

// Overwrite, live once a result of an era search is opened, writes the
// record that the opening made current.
TEST_F(WindowTest, OverwriteAfterOpeningAnEraResultWritesThatRecordOfItsFile)
{
    const FieldTexts kenshin = person({u"戦国", u"上杉謙信"});
    const FieldTexts shingen = person({u"戦国", u"武田信玄", u"たけだしんげん"});
    const FieldTexts yukimura = person({u"江戸", u"真田幸村"});
    writeFile(u"あい.txt", {kenshin});
    writeFile(u"さそ.txt", {shingen, yukimura});
    start();
    window().listBox(ControlId::namesList).userSelect(0);
    clickMenu(ControlId::eraSearchItem);
    window().listBox(ControlId::erasList).userSelect(9);  // 江戸
    window().listBox(ControlId::resultsList).userSelect(0);
    // Opening the result makes さそ.txt and its second record current, which is where Overwrite
    // writes.
    ASSERT_EQ(form->fname(), u"さそ.txt");
    ASSERT_EQ(form->n(), 2);
    window().textBox(ControlId::sayingsBox).setText(u"日本一の兵");
    overwrite(*this);
    FieldTexts written = yukimura;
    // The text typed into sayingsBox is stored in the mei field; the other fields stay as they
    // were.
    written[static_cast<std::size_t>(FieldId::mei)] = u"日本一の兵";
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({shingen, written}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin}));
    // The names list now shows the file of the opened result, さそ.txt, while the results list stays
    // in view.
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"武田信玄", u"真田幸村"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
}

}  // namespace
}  // namespace sumetora::ui::testing
