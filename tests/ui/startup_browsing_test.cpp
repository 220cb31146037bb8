/*
 * Checks what the window does at start and while the user browses. It rolls back a batch that a
 * killed import left half done, creates an empty start file in an empty folder, switches group
 * files from the kana buttons, and fills the boxes from the name picked. Each test writes group
 * files, calls start() and drives the controls as a user would. It then checks the file bytes, the
 * list entries, the form's fname(), n() and kop(), which editing buttons are live, and the counts
 * of messages, beeps, repaints and quits.
 */
#include <filesystem>

#include "store/edits/batch_journal.h"
#include "store/edits/temporary_files.h"
#include "store/format/kana_catalogue.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using BrowsingTest = WindowTest;

// nobunaga fills eleven fields, so a pick can be checked box by box; the other two give only era,
// name, reading, birth and death, and ieyasu's death year keeps a question mark.
const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"右大臣",
                                    u"本能寺で倒れる。", u"『信長記』", u"是非に及ばず", u"吉法師"});
const FieldTexts hideyoshi = person({u"安土桃山", u"豊臣秀吉", u"とよとみひでよし", u"1537", u"1598"});
const FieldTexts ieyasu = person({u"江戸", u"徳川家康", u"とくがわいえやす", u"1543", u"1616?"});

// An import killed after あい.txt was replaced: the window puts it back
// before it lists anybody.
TEST_F(BrowsingTest, StartTakesBackABatchAKilledProgramLeft)
{
    // The folder is set up as a kill between the swap steps leaves it. The journal names あい.txt
    // with its temporary file and backup path, the backup is a hard link holding the old
    // one-person bytes, and the two-person file has been renamed over あい.txt.
    writeFile(u"あい.txt", {nobunaga});
    const auto ai = folder.path() / kanaPath(u"あい.txt");
    const auto temporary = folder.path() / ".あい.txt.sumetora-Ab12Cd";
    fixture::writeBytes(temporary, recordsBytes({nobunaga, hideyoshi}));
    ASSERT_EQ(writeJournal("", {{ai, temporary, backupPath(ai)}}, {}), WriteStatus::written);
    std::filesystem::create_hard_link(ai, backupPath(ai));
    std::filesystem::rename(temporary, ai);

    // start() must put the backup back before the list is filled, which is why one name is listed,
    // and it must remove the journal and the backup without asking anything.
    start();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({nobunaga}));
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 1);
    EXPECT_FALSE(std::filesystem::exists(journalPath("")));
    EXPECT_FALSE(std::filesystem::exists(backupPath(ai)));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BrowsingTest, StartsOnAnEmptyFolderWithAnEmptyStartFileAndTheReadingSearch)
{
    start();
    EXPECT_TRUE(std::filesystem::exists(kanaPath(u"あい.txt")));
    EXPECT_EQ(fileBytes(u"あい.txt"), "");
    EXPECT_EQ(form->fname(), u"あい.txt");
    EXPECT_EQ(form->n(), 1);
    EXPECT_EQ(form->kop(), SearchMode::reading);
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 0);
    EXPECT_TRUE(window().listBox(ControlId::namesList).visible() && window().listBox(ControlId::namesList).enabled());
    EXPECT_FALSE(window().listBox(ControlId::resultsList).visible() || window().listBox(ControlId::erasList).visible());
    EXPECT_EQ(window().label(ControlId::queryPrompt).caption(), u"読みを入力");
    // visit() walks every control, but only labels are checked; the control's name is streamed so
    // that a failure tells which label is not white.
    window().visit([](Control& control) {
        if (control.kind() == ControlKind::label) {
            EXPECT_EQ(static_cast<Label&>(control).color(), kWhite) << control.name();
        }
    });

    // Only 新規 is live, so that an empty group can get its first person; the
    // other editing buttons are dark: clicking them does nothing at all.
    EXPECT_EQ(liveEditingButtons(), u"新規");
    for (Button* button : {&window().button(ControlId::registerButton), &window().button(ControlId::overwriteButton),
                           &window().button(ControlId::deleteButton)})
        button->click();
    EXPECT_EQ(liveEditingButtons(), u"新規");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
    EXPECT_EQ(fileBytes(u"あい.txt"), "");
}

TEST_F(BrowsingTest, EachKanaButtonListsItsOwnFileAndEmptiesTheBoxes)
{
    // Every file but one gets a single person named 人 plus its first kana, so the list after each
    // click tells which file was read.
    for (const KanaFile& file : kKanaFiles)
        if (file.place != 8)  // まも.txt is left missing
            writeFile(file.fileName, {person({u"", u"人" + std::u16string(1, file.firstKana)})});
    start();
    clickMenu(ControlId::nameSearchItem);
    for (const KanaFile& file : kKanaFiles) {
        // A picked entry and a typed query are set before each click, so the checks after it see
        // the click clear them.
        window().listBox(ControlId::namesList).userSelect(0);
        window().textBox(ControlId::queryBox).setText(u"問い");
        clickKana(file.fileName);
        EXPECT_EQ(form->fname(), file.fileName);
        EXPECT_EQ(form->n(), 1);
        EXPECT_EQ(form->kop(), SearchMode::name);
        EXPECT_TRUE(allTextBoxesEmpty());
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
        EXPECT_EQ(liveEditingButtons(), u"新規");
        if (file.place == 8) {
            EXPECT_EQ(window().listBox(ControlId::namesList).count(), 0);
            EXPECT_TRUE(std::filesystem::exists(kanaPath(file.fileName)));
        } else {
            EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
                      std::vector<std::u16string>{u"人" + std::u16string(1, file.firstKana)});
        }
    }
    // やわ.txt is clicked once more while it is already shown; its one name must not be added to the
    // list a second time.
    clickKana(u"やわ.txt");
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 1) << "the same button twice lists the names once";
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BrowsingTest, AClickOnANameShowsThePersonWithTheAgeAtDeath)
{
    writeFile(u"あい.txt", {hideyoshi, nobunaga, ieyasu});
    start();
    // The file is not sorted: entry 1 is the second record, and its text keeps the name's trailing
    // padding.
    EXPECT_EQ(window().listBox(ControlId::namesList).item(1), u"織田信長            ")
        << "entries keep the padding of the name";
    window().textBox(ControlId::queryBox).setText(u"おだ");
    window().listBox(ControlId::namesList).userSelect(1);
    EXPECT_EQ(boxes(), nobunaga);
    // Age at death is the death year minus the birth year plus one: 1582 − 1534 + 1 = 49, and for
    // ieyasu 1616? gives 74 with the question mark kept.
    EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"49");
    EXPECT_EQ(window().textBox(ControlId::queryBox).text(), u"");
    // n() is the record number of the pick, one more than the entry index; the pick also empties
    // the query box and asks for one repaint.
    EXPECT_EQ(form->n(), 2);
    EXPECT_EQ(services.repaints, 1);

    window().listBox(ControlId::namesList).userSelect(2);
    EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"徳川家康");
    EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"74?");
    EXPECT_EQ(window().textBox(ControlId::aliasBox).text(), u"") << "the previous person's alias is gone";
    EXPECT_EQ(form->n(), 3);
}

// Entry i stands for record i + 1: with duplicate names each entry shows its
// own record, the one that Overwrite then replaces.
TEST_F(BrowsingTest, EachEntryOfADuplicateNameShowsItsOwnRecord)
{
    const FieldTexts elder = person({u"", u"北条氏康", u"", u"1515", u"1571"});
    const FieldTexts younger = person({u"", u"北条氏康", u"", u"1600", u"1650"});
    writeFile(u"あい.txt", {elder, nobunaga, younger});
    start();
    // Entry 2 picks the third record although entry 0 has the same name, so a pick goes by
    // position, not by name.
    window().listBox(ControlId::namesList).userSelect(2);
    EXPECT_EQ(boxes(), younger);
    EXPECT_EQ(form->n(), 3);
    window().listBox(ControlId::namesList).userSelect(0);
    EXPECT_EQ(boxes(), elder);
    EXPECT_EQ(form->n(), 1);
}

TEST_F(BrowsingTest, AnEntryWhoseRecordChangedOutsideShowsNobodyAndKeepsTheCursor)
{
    const FieldTexts blank = person({u"", u"   ", u"なし"});
    writeFile(u"あい.txt", {hideyoshi, nobunaga, blank, ieyasu});
    start();
    window().listBox(ControlId::namesList).userSelect(3);
    ASSERT_EQ(form->n(), 4);
    writeFile(u"あい.txt", {hideyoshi, ieyasu});  // another program rewrote the file

    window().listBox(ControlId::namesList).userSelect(1);  // record 2 now holds someone else
    // Record 2 no longer holds the name that entry 1 shows, so nothing is shown and n() keeps the
    // last record found, 4.
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(form->n(), 4);
    window().listBox(ControlId::namesList).userSelect(2);  // a blank name; record 3 is past the end now
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(form->n(), 4);
    EXPECT_EQ(liveEditingButtons(), u"新規 上書 削除") << "the buttons are set whether or not a record is found";
}

TEST_F(BrowsingTest, ExitEndsTheProgram)
{
    start();
    clickMenu(ControlId::exitItem);
    EXPECT_EQ(services.quits, 1);
}

}  // namespace
}  // namespace sumetora::ui::testing
