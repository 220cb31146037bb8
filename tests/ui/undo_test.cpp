/*
 * Checks undo and redo of the three saves made from the window: Register, Overwrite and Delete. An
 * undo puts the file back byte for byte, redo writes the save again, and a new save ends what can
 * be redone. Saves are undone newest first across group files, and the window switches to the file
 * undone. An undo or redo whose record was changed outside writes nothing and is dropped, while
 * one blocked by another window's lock or a stray lock file stays for another try.
 */
#include <filesystem>
#include <functional>

#include "store/edits/folder_lock.h"
#include "store/format/utf8.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using UndoTest = WindowTest;

// Registered into several groups, so stored without a reading, which routes nowhere.
const FieldTexts sanetomo = person({u"鎌倉", u"源実朝", u"", u"1192", u"1219"});
const FieldTexts yoriie = person({u"鎌倉", u"源頼家", u"みなもとのよりいえ", u"1182", u"1204"});
const FieldTexts masako = person({u"鎌倉", u"北条政子", u"ほうじょうまさこ", u"1157", u"1225"});
const FieldTexts kiyomori = person({u"平安", u"平清盛", u"たいらのきよもり", u"1118", u"1181"});
const FieldTexts shigemori = person({u"平安", u"平重盛", u"たいらのしげもり", u"1138", u"1179"});

void undo(WindowTest& t) { t.clickMenu(ControlId::undoItem); }

// The new person is stored right after the picked entry's record; with entry -1 nothing is picked
// and the person goes first.
void registerAfter(WindowTest& t, int entry, const FieldTexts& typed)
{
    t.window().listBox(ControlId::namesList).userSelect(entry);
    t.window().button(ControlId::newButton).click();
    t.type(typed);
    t.window().button(ControlId::registerButton).click();
}

// Edits one field of the picked person and confirms the Overwrite question with Yes; deleteEntry
// confirms Delete the same way.
void overwriteWith(WindowTest& t, int entry, FieldId id, std::u16string text)
{
    t.window().listBox(ControlId::namesList).userSelect(entry);
    t.window().fieldBox(id).setText(std::move(text));
    t.clickAnsweringYes(ControlId::overwriteButton);
}

void deleteEntry(WindowTest& t, int entry)
{
    t.window().listBox(ControlId::namesList).userSelect(entry);
    t.clickAnsweringYes(ControlId::deleteButton);
}

struct SaveToUndo {
    const char* save;
    std::function<void(WindowTest&)> make;
};

TEST_F(UndoTest, EachKindOfSaveIsUndoneToTheFileBytesBeforeIt)
{
    const SaveToUndo saves[] = {
        {"Register", [](WindowTest& t) { registerAfter(t, 1, sanetomo); }},
        {"Overwrite", [](WindowTest& t) { overwriteWith(t, 1, FieldId::kani, u"征夷大将軍"); }},
        {"Delete", [](WindowTest& t) { deleteEntry(t, 1); }},
    };
    // Each round writes the file afresh and starts the window again, so undo is dark before the
    // save and no history carries over.
    for (const auto& save : saves) {
        SCOPED_TRACE(save.save);
        writeFile(u"さそ.txt", {masako, yoriie, kiyomori});
        const std::string before = fileBytes(u"さそ.txt");
        start();
        clickKana(u"さそ.txt");
        EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
        save.make(*this);
        ASSERT_NE(fileBytes(u"さそ.txt"), before);
        EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled());
        // The save's beeps are cleared so that the check below counts the undo's beep alone.
        services.beeps = 0;
        // A pick and a typed query before the undo let the checks see the undo clear them.
        window().listBox(ControlId::namesList).userSelect(0);
        window().textBox(ControlId::queryBox).setText(u"みな");

        undo(*this);
        EXPECT_EQ(fileBytes(u"さそ.txt"), before);
        EXPECT_EQ(services.beeps, 1);
        // The list is read back in file order with nothing picked, and n() returns to 1.
        EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
                  (std::vector<std::u16string>{u"北条政子", u"源頼家", u"平清盛"}));
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
        EXPECT_TRUE(window().listBox(ControlId::namesList).enabled());
        EXPECT_TRUE(allTextBoxesEmpty());
        EXPECT_EQ(liveEditingButtons(), u"新規");
        EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
        EXPECT_EQ(form->n(), 1);
    }
}

void redo(WindowTest& t) { t.clickMenu(ControlId::redoItem); }

// やり直す makes again what 元に戻す took back, which 元に戻す can take back
// once more; a new save ends what can be made again.
TEST_F(UndoTest, EachKindOfSaveUndoneIsMadeAgainByRedo)
{
    // Register first and Delete of the first person check both ends of the record list.
    const SaveToUndo saves[] = {
        {"Register", [](WindowTest& t) { registerAfter(t, 1, sanetomo); }},
        {"Register first", [](WindowTest& t) { registerAfter(t, -1, sanetomo); }},
        {"Overwrite", [](WindowTest& t) { overwriteWith(t, 1, FieldId::kani, u"征夷大将軍"); }},
        {"Delete", [](WindowTest& t) { deleteEntry(t, 1); }},
        {"Delete of the first person", [](WindowTest& t) { deleteEntry(t, 0); }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.save);
        writeFile(u"さそ.txt", {masako, yoriie, kiyomori});
        const std::string before = fileBytes(u"さそ.txt");
        start();
        clickKana(u"さそ.txt");
        save.make(*this);
        const std::string after = fileBytes(u"さそ.txt");
        ASSERT_NE(after, before);
        EXPECT_FALSE(window().menuItem(ControlId::redoItem).enabled());
        // Two rounds show that a redone save can be undone and redone again, each time to the same
        // bytes.
        for (int round = 0; round < 2; ++round) {
            undo(*this);
            EXPECT_EQ(fileBytes(u"さそ.txt"), before);
            EXPECT_TRUE(window().menuItem(ControlId::redoItem).enabled());
            EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
            redo(*this);
            EXPECT_EQ(fileBytes(u"さそ.txt"), after);
            EXPECT_FALSE(window().menuItem(ControlId::redoItem).enabled());
            EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled());
            EXPECT_EQ(liveEditingButtons(), u"新規");
        }
        // After an undo, a new Register clears the redo that was waiting.
        undo(*this);
        registerAfter(*this, 0, sanetomo);
        EXPECT_FALSE(window().menuItem(ControlId::redoItem).enabled()) << "a new save ends the redo";
    }
}

// A redo is checked as an undo is: made over a record changed elsewhere, it
// writes nothing and is dropped.
TEST_F(UndoTest, ARedoOfARecordChangedElsewhereWritesNothingAndIsDropped)
{
    writeFile(u"あい.txt", {masako, yoriie});
    start();
    overwriteWith(*this, 0, FieldId::kani, u"尼将軍");
    undo(*this);
    // Record 1 is now yoriie, not the masako the redo expects, so the redo must refuse.
    writeFile(u"あい.txt", {yoriie, masako});  // another program moves her
    redo(*this);
    EXPECT_EQ(lastMessage(),
              (ShownMessage{
                  u"「あい.txt」のその人物がほかのウィンドウかプログラムで変更されていたため、変更をやり直せません。"
                  u"この変更はやり直す対象から外しました。",
                  u"エラー", MessageButtons::ok}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({yoriie, masako}));
    // The refused redo is dropped, and since the overwrite was the only save, undo is dark too.
    EXPECT_FALSE(window().menuItem(ControlId::redoItem).enabled());
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
}

// Undone latest first, each in its own file, whichever file is current:
// the list then shows the file undone.
TEST_F(UndoTest, SeveralUndosInARowAcrossTwoFiles)
{
    writeFile(u"あい.txt", {masako, yoriie});
    writeFile(u"たと.txt", {kiyomori, shigemori});
    const std::string aiBefore = fileBytes(u"あい.txt");
    const std::string taBefore = fileBytes(u"たと.txt");
    start();
    // In あい.txt: register 源実朝 after 北条政子, then delete entry 2, 源頼家. In たと.txt: edit 平重盛's bikou,
    // then register 源実朝 after him.
    registerAfter(*this, 0, sanetomo);
    deleteEntry(*this, 2);
    clickKana(u"たと.txt");
    overwriteWith(*this, 1, FieldId::bikou, u"小松殿。");
    registerAfter(*this, 1, sanetomo);
    // Back on あい.txt, so the first undo must switch to たと.txt to show what it undid.
    clickKana(u"あい.txt");

    undo(*this);  // the Register into たと.txt
    EXPECT_EQ(form->fname(), u"たと.txt");
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"平清盛", u"平重盛"}));
    undo(*this);  // the Overwrite
    EXPECT_EQ(fileBytes(u"たと.txt"), taBefore);
    undo(*this);  // the Delete in あい.txt
    EXPECT_EQ(form->fname(), u"あい.txt");
    // Undoing the Delete puts 源頼家 back after 源実朝, who stays until the next undo.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako, sanetomo, yoriie}));
    EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled());
    undo(*this);  // the first Register
    EXPECT_EQ(fileBytes(u"あい.txt"), aiBefore);
    EXPECT_EQ(fileBytes(u"たと.txt"), taBefore);
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
    // Four saves and four undos, less one for the Delete save, give seven beeps.
    EXPECT_EQ(services.beeps, 7) << "each save and undo but the Delete";
    EXPECT_EQ(services.messages.size(), 2u) << "the questions of Delete and Overwrite, and no refusal";
}

TEST_F(UndoTest, AnUndoOfARecordChangedElsewhereWritesNothingAndLeavesTheHistory)
{
    writeFile(u"あい.txt", {masako, yoriie});
    start();
    registerAfter(*this, 0, sanetomo);
    overwriteWith(*this, 0, FieldId::kani, u"尼将軍");
    const FieldTexts edited = [] {
        FieldTexts texts = masako;
        texts[static_cast<std::size_t>(FieldId::kani)] = u"尼御台";
        return texts;
    }();
    writeFile(u"あい.txt", {edited, sanetomo, yoriie});  // another program edits her again
    services.beeps = 0;

    // The newest undo, of the Overwrite, finds her record not as it wrote it, so it shows an
    // error, writes nothing and makes no beep.
    undo(*this);
    EXPECT_EQ(lastMessage(),
              (ShownMessage{
                  u"「あい.txt」のその人物がほかのウィンドウかプログラムで変更されていたため、変更を元に戻せません。"
                  u"この変更は元に戻す対象から外しました。",
                  u"エラー", MessageButtons::ok}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({edited, sanetomo, yoriie}));
    EXPECT_EQ(services.beeps, 0);
    EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled()) << "the Register is still there to undo";

    // The Register's undo checks only its own record, 源実朝, so it goes ahead although 北条政子 was
    // changed, and her outside edit stays.
    undo(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({edited, yoriie}));
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
}

// Typing that is not the person shown, as shown, outlives the undo and can
// still be saved; a person shown unchanged is emptied as before.
TEST_F(UndoTest, AnUndoLeavesWhatIsBeingTypedInTheBoxes)
{
    // A new person half typed: Register stays live and puts them first.
    writeFile(u"あい.txt", {masako, yoriie});
    start();
    deleteEntry(*this, 1);
    window().listBox(ControlId::namesList).userSelect(0);
    window().button(ControlId::newButton).click();
    type(person({u"鎌倉", u"源実朝"}));
    // The undo restores 源頼家 but leaves the half-typed person in the boxes, with Register still
    // live.
    undo(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako, yoriie}));
    EXPECT_EQ(boxes(), person({u"鎌倉", u"源実朝"}));
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");
    type(sanetomo);
    // Nothing is picked after the undo, so the Register puts 源実朝 first.
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({sanetomo, masako, yoriie}));

    // A person shown and edited: picked again, they take the edit.
    overwriteWith(*this, 2, FieldId::bikou, u"二代将軍。");
    window().listBox(ControlId::namesList).userSelect(1);
    // rankBox is the box of the kani field, as the bytes checked at the end show.
    window().textBox(ControlId::rankBox).setText(u"尼将軍");
    const FieldTexts edited = boxes();
    undo(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({sanetomo, masako, yoriie}));
    EXPECT_EQ(boxes(), edited);
    // The undo unpicks the entry, so only 新規 is live, yet the boxes keep the edit.
    EXPECT_EQ(liveEditingButtons(), u"新規");
    // Picking 北条政子 again keeps the typed kani and makes Overwrite live, so the edit can still be
    // saved.
    window().listBox(ControlId::namesList).userSelect(1);
    EXPECT_EQ(liveEditingButtons(), u"新規 上書");
    clickAnsweringYes(ControlId::overwriteButton);
    FieldTexts shogun = masako;
    shogun[static_cast<std::size_t>(FieldId::kani)] = u"尼将軍";
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({sanetomo, shogun, yoriie}));
}

TEST_F(UndoTest, OnlySavesMadeAreRememberedAndABusyUndoStaysForAnotherTry)
{
    writeFile(u"あい.txt", {masako, yoriie});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    services.willAnswer(MessageAnswer::no);
    window().button(ControlId::overwriteButton).click();
    services.willAnswer(MessageAnswer::no);
    window().button(ControlId::deleteButton).click();
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled()) << "questions answered No save nothing";

    deleteEntry(*this, 1);
    {
        // A FolderLock held in this scope stands for another window writing; it is released at the
        // closing brace, before the second undo.
        const FolderLock otherWindow("");
        undo(*this);
    }
    EXPECT_EQ(services.messages.back(),
              (ShownMessage{u"ほかのウィンドウが書き込み中のため、「あい.txt」の変更を元に戻せません。"
                            u"しばらくしてからやり直してください。",
                            u"エラー", MessageButtons::ok}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako}));
    // The refused undo is kept, so the next try, with the lock gone, undoes the Delete.
    EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled());
    undo(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako, yoriie}));
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
}

TEST_F(UndoTest, AnUndoRefusedByAStrayLockFileSaysWhyAndStaysForAnotherTry)
{
    writeFile(u"あい.txt", {masako, yoriie});
    start();
    registerAfter(*this, 0, sanetomo);
    // create_symlink fails on a path that exists, so any lock file the save left is removed first.
    std::filesystem::remove(kLockFileName);
    // A symbolic link in place of the lock file is not a regular file, so the undo must refuse and
    // name the link's full path.
    std::filesystem::create_symlink("/dev/null", kLockFileName);

    undo(*this);
    EXPECT_EQ(services.messages.back(),
              errorBox(u"ロックファイル「" + fromUtf8((folder.path() / kLockFileName).string()) +
                       u"」が通常のファイルでない（シンボリックリンクなど）ため、「あい.txt」の変更を元に戻せません。"
                       u"削除してからやり直してください。"));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako, sanetomo, yoriie}));
    EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled());

    std::filesystem::remove(kLockFileName);
    undo(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({masako, yoriie}));
}

}  // namespace
}  // namespace sumetora::ui::testing
