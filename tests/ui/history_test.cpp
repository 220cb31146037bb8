/*
 * Checks the back and forward history of people shown in the window. Selecting a list entry,
 * opening a result or picking from the timeline records the person. Back and forward then show
 * them again, even across files, and make their file current. Entries are matched against the
 * file's current bytes, so people deleted or changed elsewhere are skipped. Choosing someone new
 * after going back drops the entries ahead, and only the last hundred people are kept.
 */
#include <string>

#include "store/format/utf8.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using HistoryTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts yoshimitsu = person({u"室町", u"足利義満", u"あしかがよしみつ", u"1358", u"1408"});
const FieldTexts yoshimasa = person({u"室町", u"足利義政", u"あしかがよしまさ", u"1436", u"1490"});
const FieldTexts kiyomori = person({u"平安", u"平清盛", u"たいらのきよもり", u"1118", u"1181"});

// userSelect acts like a user click, so the person is shown and also recorded in the history.
void show(WindowTest& t, int entry) { t.window().listBox(ControlId::namesList).userSelect(entry); }
void back(WindowTest& t) { t.clickMenu(ControlId::backItem); }
void forward(WindowTest& t) { t.clickMenu(ControlId::forwardItem); }

std::u16string shownName(WindowTest& t) { return t.window().fieldBox(FieldId::namae).text(); }

// Whether the history can move is read from the enabled state of the two menu items.
bool canGoBack(WindowTest& t) { return t.window().menuItem(ControlId::backItem).enabled(); }
bool canGoForward(WindowTest& t) { return t.window().menuItem(ControlId::forwardItem).enabled(); }

// After back or forward each list highlights the person shown, or nothing
// when it does not list them.
TEST_F(HistoryTest, TheListsHighlightThePersonShown)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu, yoshimasa});
    writeFile(u"たと.txt", {kiyomori});
    start();
    show(*this, 0);
    show(*this, 2);
    back(*this);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 0);
    forward(*this);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 2);

    // Results for あしかが list 足利尊氏, 義満 and 義政 in that order, so entries 1 and 2 are 義満 and 義政, and
    // going back returns to 義満.
    search(u"あしかが");
    window().listBox(ControlId::resultsList).userSelect(1);
    window().listBox(ControlId::resultsList).userSelect(2);
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利義満");
    EXPECT_EQ(window().listBox(ControlId::resultsList).selectedIndex(), 1);
    search(u"たいら");
    window().listBox(ControlId::resultsList).userSelect(0);
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利義満");
    // The 名前 list still highlights 義満 at index 1, because going back made あい.txt current.
    EXPECT_EQ(window().listBox(ControlId::resultsList).selectedIndex(), -1) << "平清盛's list does not hold him";
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);

    // 登録 goes after the person highlighted.
    clickKana(u"あい.txt");
    // Going back leaves 尊氏 highlighted at index 0, so 登録 puts 義持 in record 2, ahead of 義満.
    show(*this, 0);
    show(*this, 2);
    back(*this);
    const FieldTexts yoshimochi = person({u"室町", u"足利義持", u"あしかがよしもち", u"1386", u"1428"});
    window().button(ControlId::newButton).click();
    type(yoshimochi);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, yoshimochi, yoshimitsu, yoshimasa}));
}

TEST_F(HistoryTest, BackAndForwardShowThePeopleShownAcrossFilesAndMakeTheirFileCurrent)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu});
    writeFile(u"たと.txt", {kiyomori});
    start();
    // Nothing has been shown yet, so both menu items start disabled.
    EXPECT_FALSE(canGoBack(*this));
    EXPECT_FALSE(canGoForward(*this));
    show(*this, 0);
    show(*this, 1);
    clickKana(u"たと.txt");
    show(*this, 0);
    EXPECT_TRUE(canGoBack(*this));
    EXPECT_FALSE(canGoForward(*this));

    back(*this);
    EXPECT_EQ(boxes(), yoshimitsu);
    // With 1358 to 1408 the box shows 51, one more than the plain difference of 50.
    EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"51");
    EXPECT_EQ(form->fname(), u"あい.txt");
    // n() is the record number counted from 1, so 義満, the second record, gives 2.
    EXPECT_EQ(form->n(), 2);
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"足利尊氏", u"足利義満"}))
        << "List1 lists the file made current";
    EXPECT_EQ(liveEditingButtons(), u"新規 上書") << "Delete acts on List1's selection, not on the person shown";
    EXPECT_TRUE(canGoForward(*this));

    back(*this);
    EXPECT_EQ(shownName(*this), u"足利尊氏");
    EXPECT_FALSE(canGoBack(*this));
    back(*this);  // the item is off: nothing happens
    EXPECT_EQ(shownName(*this), u"足利尊氏");

    // Two forward steps pass 義満 and return to 平清盛 in たと.txt, making that file current again.
    forward(*this);
    forward(*this);
    EXPECT_EQ(boxes(), kiyomori);
    EXPECT_EQ(form->fname(), u"たと.txt");
    EXPECT_EQ(form->n(), 1);
    EXPECT_FALSE(canGoForward(*this));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(HistoryTest, APersonDeletedOrChangedSinceIsPassedOverAndOneMovedIsFoundByItsBytes)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu, yoshimasa});
    start();
    show(*this, 0);
    show(*this, 1);
    show(*this, 2);
    // Another window deletes 義満: 義政 moves up to record 2.
    writeFile(u"あい.txt", {takauji, yoshimasa});

    // 義満 no longer matches any record, so back skips him and reaches 尊氏 in record 1.
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利尊氏");
    EXPECT_EQ(form->n(), 1);
    // Going forward also skips the deleted 義満. 義政 is found by his bytes at his new position,
    // record 2.
    forward(*this);
    EXPECT_EQ(shownName(*this), u"足利義政");
    EXPECT_EQ(form->n(), 2) << "Overwrite aims at the record where the person stands now";
    EXPECT_TRUE(services.messages.empty());

    // 尊氏 changed elsewhere: nobody is left to go back to, and 義政 stays shown.
    FieldTexts changed = takauji;
    changed[static_cast<std::size_t>(FieldId::gun)] = u"丹波";
    writeFile(u"あい.txt", {changed, yoshimasa});
    // No record matches the old bytes of 尊氏, so back finds nobody and the shown person and record
    // stay as they were.
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利義政");
    EXPECT_EQ(form->n(), 2);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(HistoryTest, BackAfterTheBoxesWereEmptiedShowsTheLastPersonAgain)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu});
    start();
    show(*this, 0);
    // A single person shown gives nothing to go back to.
    EXPECT_FALSE(canGoBack(*this));
    // たと.txt was never written, so switching to it empties the boxes; the last person shown then
    // becomes a place to go back to.
    clickKana(u"たと.txt");
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_TRUE(canGoBack(*this));
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利尊氏");
    EXPECT_EQ(form->fname(), u"あい.txt");
    EXPECT_FALSE(canGoBack(*this));
}

TEST_F(HistoryTest, ChoosingAPersonAfterGoingBackForgetsThePeopleAhead)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu, yoshimasa});
    start();
    show(*this, 0);
    show(*this, 1);
    back(*this);
    show(*this, 0);  // the person shown again: noted once
    // Showing 尊氏 again does not count as a new choice, so 義満 is still ahead.
    EXPECT_TRUE(canGoForward(*this));
    // Choosing a different person drops 義満 from the entries ahead.
    show(*this, 2);
    EXPECT_FALSE(canGoForward(*this));
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利尊氏");
    EXPECT_FALSE(canGoBack(*this));
}

TEST_F(HistoryTest, AResultOpenedIsAPersonShownToo)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"たと.txt", {kiyomori});
    start();
    show(*this, 0);
    // The search is switched to the name mode so that searching for 平 finds 平清盛.
    clickMenu(ControlId::nameSearchItem);
    search(u"平");
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_EQ(shownName(*this), u"平清盛");
    back(*this);
    EXPECT_EQ(shownName(*this), u"足利尊氏");
    EXPECT_EQ(form->fname(), u"あい.txt");
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible()) << "the lists stay as they are";
}

TEST_F(HistoryTest, APersonOverwrittenHereIsFoundWithTheNewTextAndAgainWithTheOldAfterUndo)
{
    writeFile(u"あい.txt", {takauji, yoshimitsu});
    start();
    show(*this, 0);
    window().fieldBox(FieldId::kani).setText(u"征夷大将軍");
    // The history entry for 尊氏 must now match his overwritten bytes, or going back would skip him.
    clickAnsweringYes(ControlId::overwriteButton);
    show(*this, 1);
    back(*this);
    EXPECT_EQ(window().fieldBox(FieldId::kani).text(), u"征夷大将軍");

    clickMenu(ControlId::undoItem);
    EXPECT_TRUE(allTextBoxesEmpty());
    back(*this);  // the boxes were emptied: back shows the current person again
    EXPECT_EQ(boxes(), takauji);
}

TEST_F(HistoryTest, TheHistoryKeepsTheLastHundredPeople)
{
    std::vector<FieldTexts> many;
    for (int i = 1; i <= 101; ++i)
        many.push_back(person({u"", u"人" + fromUtf8(std::to_string(i)), u"あ"}));
    writeFile(u"あい.txt", many);
    start();
    for (int entry = 0; entry < 101; ++entry)
        show(*this, entry);
    int backs = 0;
    // The cap of 200 stops the loop if the back item never turns off.
    while (canGoBack(*this) && backs < 200) {
        back(*this);
        ++backs;
    }
    // A hundred entries, 人2 to 人101, allow 99 steps back from 人101, which leaves 人2 shown.
    EXPECT_EQ(backs, 99);
    EXPECT_EQ(shownName(*this), u"人2") << "the first person shown has been forgotten";
}

}  // namespace
}  // namespace sumetora::ui::testing
