/*
 * Tests opening, overwriting and deleting people from the search results list. Each entry is tied
 * to the record it was found in, so it opens that record whatever the search mode or current file
 * is now. An entry whose record moved is found again in its file, and one whose record changed or
 * is gone is refused with kChanged. Overwrites, deletes, undos and redos keep the entries and the
 * title's count in step with the records.
 */
#include "search/search_mode.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using ResultTest = WindowTest;

// Namesakes: two 今川義元 in two files, two 山内一豊 in one file.
const FieldTexts yoshimotoKako = person({u"戦国", u"今川義元", u"いまがわよしもと", u"1519", u"1560", u"駿河"});
// Same name as yoshimotoKako but another reading, birth year and birthplace, so the two entries
// can be told apart by what opens.
const FieldTexts yoshimotoYawa = person({u"戦国", u"今川義元", u"よしもと", u"1500", u"1560", u"遠江"});
const FieldTexts kazutoyo = person({u"安土桃山", u"山内一豊", u"やまうちかずとよ", u"1545", u"1605", u"尾張"});
// Same name and reading as kazutoyo in the same file, so only the record's place tells them apart.
const FieldTexts kazutoyo2 = person({u"江戸", u"山内一豊", u"やまうちかずとよ", u"1546", u"1606", u"土佐"});
const FieldTexts toyoshige = person({u"江戸", u"山内豊信", u"やまうちとよしげ", u"1827", u"1872", u"土佐"});
const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});

// Takes the texts by value and returns the copy with one field replaced, so the shared constants
// stay as they are.
FieldTexts with(FieldTexts texts, FieldId id, std::u16string text)
{
    texts[static_cast<std::size_t>(id)] = std::move(text);
    return texts;
}

// Shown when the record behind an entry changed since the search.
const ShownMessage kChanged{u"この人物は検索のあとで変更されたため、開けません。もう一度検索してください。", u"検索",
                            MessageButtons::ok};

// Selecting an entry as the user would is what opens its record.
void openEntry(WindowTest& t, int entry) { t.window().listBox(ControlId::resultsList).userSelect(entry); }

// Each entry opens the record it was found in, whatever the mode now, with
// the years as stored and the file of the record made current.
TEST_F(ResultTest, EachNamesakeOpensItsOwnRecordInEveryMode)
{
    writeFile(u"かこ.txt", {yoshimotoKako});
    writeFile(u"やわ.txt", {kazutoyo, yoshimotoYawa, kazutoyo2});
    start();
    clickMenu(ControlId::nameSearchItem);
    search(u"今川");
    // Each entry reads name, years and the file's stem, so the namesakes differ on screen.
    ASSERT_EQ(window().listBox(ControlId::resultsList).items().toStrings(),
              (std::vector<std::u16string>{u"今川義元　1519–1560　かこ", u"今川義元　1500–1560　やわ"}));
    const struct {
        int entry;
        std::u16string fname;
        RecordNumber n;
        std::u16string birthplace, born, age;
    } cases[] = {
        {0, u"かこ.txt", 1, u"駿河", u"1519  ", u"42"},
        {1, u"やわ.txt", 2, u"遠江", u"1500  ", u"61"},
        {0, u"かこ.txt", 1, u"駿河", u"1519  ", u"42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Reset in each pass so exactly one repaint per open is counted.
        services.repaints = 0;
        // The query box is filled before each open to check that opening empties it.
        window().textBox(ControlId::queryBox).setText(u"今川");
        openEntry(*this, c.entry);
        EXPECT_EQ(form->fname(), c.fname);
        EXPECT_EQ(form->n(), c.n);
        EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), c.birthplace);
        EXPECT_EQ(window().textBox(ControlId::birthYearBox).text(), c.born);
        EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), c.age);
        EXPECT_EQ(window().textBox(ControlId::queryBox).text(), u"") << "a new search needs a new query";
        EXPECT_EQ(services.repaints, 1);
        EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
        clickMenu(ControlId::readingSearchItem);  // the mode no longer decides which record opens
    }

    // The loop's last pass left the reading mode on; the two 山内一豊 in やわ.txt are records 1 and 3.
    search(u"やまうち");
    for (const auto& [entry, birthplace] : {std::pair{0, u"尾張"}, std::pair{1, u"土佐"}}) {
        openEntry(*this, entry);
        // Entry 0 opens record 1 (尾張) and entry 1 record 3 (土佐).
        EXPECT_EQ(form->n(), entry == 0 ? 1 : 3);
        EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), birthplace);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ResultTest, AResultWhoseFileChangedIsFoundByItsBytesOrReportedGone)
{
    writeFile(u"やわ.txt", {kazutoyo, toyoshige, kazutoyo2});
    start();
    search(u"やまうち");
    // 山内一豊 of 1546 moves from record 3 to record 2; the first 山内一豊 moves from record 1 to record
    // 3.
    writeFile(u"やわ.txt", {toyoshige, kazutoyo2, kazutoyo});  // another program reorders the file

    openEntry(*this, 2);
    EXPECT_EQ(form->n(), 2) << "moved from record 3";
    EXPECT_EQ(window().textBox(ControlId::birthYearBox).text(), u"1546  ");
    // The record was found again, so Overwrite and Delete go live for it.
    EXPECT_EQ(liveEditingButtons(), u"上書 削除");

    // The first 山内一豊 is no longer anywhere, and the other gets a new rank, so neither record
    // matches its entry any more.
    writeFile(u"やわ.txt", {toyoshige, with(kazutoyo2, FieldId::kani, u"土佐守")});
    openEntry(*this, 0);
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kChanged});
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"") << "nobody is shown to overwrite or delete";
    // A refused open leaves the current file as it was.
    EXPECT_EQ(form->fname(), u"やわ.txt");
    openEntry(*this, 2);
    // Entry 2's record has a new rank since the search, so it too is refused.
    EXPECT_EQ(services.messages.size(), 2u) << "overwritten since the search";
    EXPECT_TRUE(allTextBoxesEmpty());
}

// Overwrite from a result writes that record only, through the same checks
// as from the kana list, and the entry follows the record, also back on undo.
TEST_F(ResultTest, OverwriteFromTheSecondNamesakeChangesThatRecordOnly)
{
    writeFile(u"かこ.txt", {yoshimotoKako});
    writeFile(u"やわ.txt", {kazutoyo, yoshimotoYawa});
    start();
    clickMenu(ControlId::nameSearchItem);
    search(u"今川");
    openEntry(*this, 1);
    window().textBox(ControlId::nameBox).setText(u"今川氏親");
    window().textBox(ControlId::rankBox).setText(u"駿河守");
    // The entry opened was record 2 of やわ.txt, so only that record may change.
    clickAnsweringYes(ControlId::overwriteButton);

    const FieldTexts written = with(with(yoshimotoYawa, FieldId::namae, u"今川氏親"), FieldId::kani, u"駿河守");
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({kazutoyo, written}));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({yoshimotoKako}));
    // The entry's name follows the new name of its record.
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"今川義元", u"今川氏親"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    // After the write the selection is cleared and the boxes emptied, and the save beeps once.
    EXPECT_EQ(window().listBox(ControlId::resultsList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
    EXPECT_EQ(services.beeps, 1);

    openEntry(*this, 1);
    EXPECT_EQ(window().textBox(ControlId::rankBox).text(), u"駿河守");
    // The undo puts the old bytes back and the entry's name with them.
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({kazutoyo, yoshimotoYawa}));
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"今川義元", u"今川義元"}));
    openEntry(*this, 1);
    EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), u"遠江");
    // Only the overwrite question was shown, no kChanged: reopening after the undo found the
    // record.
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});
}

TEST_F(ResultTest, DeleteFromAResultRemovesItsEntryTheFilesFirstPersonIncluded)
{
    writeFile(u"やわ.txt", {kazutoyo, toyoshige, kazutoyo2});
    start();
    search(u"やまうち");
    // Entry 2 is record 3 of やわ.txt, the second 山内一豊.
    openEntry(*this, 2);
    clickAnsweringYes(ControlId::deleteButton);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"山内一豊 を削除しますか？", u"削除", MessageButtons::yesNo}}));
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({kazutoyo, toyoshige}));
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"山内一豊", u"山内豊信"}));
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
    EXPECT_EQ(services.beeps, 0) << "a written deletion does not beep";

    // Entry 0 is record 1, the file's first person.
    openEntry(*this, 0);
    clickAnsweringYes(ControlId::deleteButton);
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({toyoshige}));
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), (std::vector<std::u16string>{u"山内豊信"}));

    // The undos put the entries back at their places, and the title counts them.
    clickMenu(ControlId::undoItem);
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({kazutoyo, toyoshige, kazutoyo2}));
    // Each undo beeps; the deletes themselves made no beep.
    EXPECT_EQ(services.beeps, 2) << "an undo beeps as a save";
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"山内一豊", u"山内豊信", u"山内一豊"}));
    EXPECT_EQ(services.title, u"Sumetora — 読み検索「やまうち」 (3人)");
    // The entry put back at place 2 opens the 1546 山内一豊, record 3 once more.
    openEntry(*this, 2);
    EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), u"土佐")
        << "the entry put back opens its record where it stands now";

    clickMenu(ControlId::redoItem);  // the delete of the third person again
    EXPECT_EQ(fileBytes(u"やわ.txt"), recordsBytes({kazutoyo, toyoshige}));
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"山内一豊", u"山内豊信"}));
    // The title's count follows the entries, three after the undos and two after the redo.
    EXPECT_EQ(services.title, u"Sumetora — 読み検索「やまうち」 (2人)");
}

// An undo makes the file it takes back current; a result still on screen
// opens its own record all the same, also in the reading mode.
TEST_F(ResultTest, AResultOpenedAfterAnUndoSwitchedTheFileShowsItsOwnRecord)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"やわ.txt", {kazutoyo, kazutoyo2});
    start();
    window().listBox(ControlId::namesList).userSelect(0);
    window().textBox(ControlId::rankBox).setText(u"征夷大将軍");
    // The overwrite of 足利尊氏 in あい.txt puts a change on the history for the undo below.
    clickAnsweringYes(ControlId::overwriteButton);
    search(u"やまうち");
    ASSERT_EQ(form->fname(), u"やわ.txt");
    // The undo makes あい.txt current again while the results from やわ.txt stay on screen.
    clickMenu(ControlId::undoItem);
    ASSERT_EQ(form->fname(), u"あい.txt");
    ASSERT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji}));

    // Entry 1 still opens record 2 of やわ.txt and makes that file current.
    openEntry(*this, 1);
    EXPECT_EQ(form->fname(), u"やわ.txt");
    EXPECT_EQ(form->n(), 2);
    EXPECT_EQ(window().textBox(ControlId::birthplaceBox).text(), u"土佐");
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});
}

// The blank entries that the reading past each file's end adds to a search
// for every name stand for nobody: opening one shows nobody and says nothing.
TEST_F(ResultTest, TheBlankEntryThatEndsAFilesListOpensNobody)
{
    writeFile(u"やわ.txt", {kazutoyo});
    start();
    clickMenu(ControlId::nameSearchItem);
    // An empty query in name mode lists every entry, blank ones included: 山内一豊 stands at index 8
    // and index 9 is blank.
    search(u"");
    const auto& items = entryNames(window().listBox(ControlId::resultsList));
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[8], u"山内一豊");
    openEntry(*this, 9);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_TRUE(services.messages.empty());
    // Nothing opened, so the current file stays あい.txt.
    EXPECT_EQ(form->fname(), u"あい.txt");
}

}  // namespace
}  // namespace sumetora::ui::testing
