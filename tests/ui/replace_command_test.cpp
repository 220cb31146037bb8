/*
 * Tests the menu commands that replace the whole folder's people from a CSV file or an Excel
 * workbook. ReplacedFolder writes the starting files and opens かこ.txt, and its replace() queues a
 * file choice and a Yes answer on the scripted services before clicking the menu item, so the
 * command finds both when it opens the dialog and asks. The tests compare the question with its
 * counts of added, removed and changed people, the bytes of every kana file after replace, undo
 * and redo, and the refusal when a file was changed outside between a replace and its undo or
 * redo.
 */
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using ReplaceCommandTest = WindowTest;

const FieldTexts kaishu =
    person({u"江戸", u"勝海舟", u"かつかいしゅう", u"1823", u"1899", u"江戸", u"", u"江戸城を開く。"});
const FieldTexts kokichi = person({u"", u"勝小吉", u"かつこきち"});
const FieldTexts kogoro = person({u"", u"桂小五郎", u"かつらこごろう"});
const FieldTexts ryoma = person({u"", u"坂本龍馬", u"さかもとりょうま"});
const FieldTexts ryomaWithNotes = person({u"", u"坂本龍馬", u"さかもとりょうま", u"", u"", u"", u"", u"薩長同盟。"});
const FieldTexts naosuke = person({u"", u"井伊直弼", u"いいなおすけ"});

// 桂小五郎 and 井伊直弼 added (あい.txt was missing), 勝小吉 removed,
// 坂本龍馬 changed, 勝海舟 kept but moved to the second record.
constexpr std::string_view kReplacingCsv = "区分,名前,読み,生年,没年,出身地,事項\n"
                                           ",桂小五郎,かつらこごろう,,,,\n"
                                           "江戸,勝海舟,かつかいしゅう,1823,1899,江戸,江戸城を開く。\n"
                                           ",坂本龍馬,さかもとりょうま,,,,薩長同盟。\n"
                                           ",井伊直弼,いいなおすけ,,,,\n";
// The count phrase shared by the question, the status line and the undo and redo news; 勝海舟 only
// moves, so he counts as neither added nor changed.
constexpr std::u16string_view kChanges = u"2人を追加、1人を削除、1人を変更";

class ReplacedFolder : public ReplaceCommandTest {
protected:
    // The file is written and chosen under the same relative path, and the choice and the answer
    // must be queued before the click that uses them.
    void replace()
    {
        fixture::writeBytes("in.csv", kReplacingCsv);
        services.willChoose(std::filesystem::path("in.csv"));
        services.willAnswer(MessageAnswer::yes);
        clickMenu(ControlId::replaceItem);
    }

    // The starting bytes; あい.txt must hold no bytes, as before the replace, when it did not exist.
    void expectBefore()
    {
        EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
        EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryoma}));
        EXPECT_EQ(fileBytes(u"あい.txt"), "");
    }

    // Each person lands in the file of his reading, in CSV order: 桂小五郎 goes ahead of 勝海舟 in
    // かこ.txt, and 井伊直弼 fills the new あい.txt.
    void expectReplaced()
    {
        EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kogoro, kaishu}));
        EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryomaWithNotes}));
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({naosuke}));
    }

    // Static and free of the window, so a test can call it again to restore the starting files for
    // a second replace.
    static void writeBefore()
    {
        writeFile(u"かこ.txt", {kaishu, kokichi});
        writeFile(u"さそ.txt", {ryoma});
        std::filesystem::remove(kanaPath(u"あい.txt"));
    }

    void SetUp() override
    {
        writeBefore();
        start();
        // Opens かこ.txt so the names list shows that file's people before any replace.
        clickKana(u"かこ.txt");
    }
};

TEST_F(ReplacedFolder, TheQuestionCountsTheChangesThenOneUndoAndRedoSwapEveryFile)
{
    // A name search for 勝 comes first so the replace must also bring the results list up to date.
    clickMenu(ControlId::nameSearchItem);
    search(u"勝");
    replace();
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{u"今の人物を「in.csv」の4人で置き換えます（" +
                                                                 std::u16string(kChanges) + u"）。よろしいですか？",
                                                             u"CSVで置き換える", MessageButtons::yesNo}}));
    // The last file dialog must be an open dialog titled after the command.
    EXPECT_EQ(services.dialogs.back(), std::make_pair(FileDialogKind::open, std::u16string(u"CSVで置き換える")));
    expectReplaced();
    EXPECT_EQ(form->statusLine().news(), u"CSVの人物で置き換えました（" + std::u16string(kChanges) + u"）");
    // The names list now shows かこ.txt as replaced, 桂小五郎 first.
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"桂小五郎", u"勝海舟"}));
    // 勝小吉 is gone from the results; 勝海舟 is found where he now stands.
    EXPECT_EQ(entryNames(window().listBox(ControlId::resultsList)), (std::vector<std::u16string>{u"勝海舟"}));
    // The one result opens record 2 of かこ.txt, where the replace moved 勝海舟.
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_EQ(form->n(), 2);
    EXPECT_EQ(boxes()[1], u"勝海舟");

    // One undo takes back all three files together, leaving nothing more to undo.
    clickMenu(ControlId::undoItem);
    expectBefore();
    EXPECT_EQ(form->statusLine().news(), u"元に戻しました: CSVでの置き換え（" + std::u16string(kChanges) + u"）");
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());

    clickMenu(ControlId::redoItem);
    expectReplaced();
    EXPECT_EQ(form->statusLine().news(), u"やり直しました: CSVでの置き換え（" + std::u16string(kChanges) + u"）");
    // A second undo after the redo shows that the redo put the change back on the history.
    clickMenu(ControlId::undoItem);
    expectBefore();
}

// A file no longer as the replace (or its undo) left it: nothing is written,
// in no file, and the change leaves the history.
TEST_F(ReplacedFolder, AnUndoOrRedoIsRefusedWhenAFileChangedSince)
{
    // What another program leaves in a file: 勝小吉 alone.
    const std::string outside = recordsBytes({kokichi});
    replace();
    fixture::writeBytes(kanaPath(u"かこ.txt"), outside);
    // The undo checks the files against what the replace wrote and finds かこ.txt different.
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(services.messages.back(),
              errorBox(u"「かこ.txt」がほかのウィンドウかプログラムで変更されていたため、変更を元に戻せません。"
                       u"この変更は元に戻す対象から外しました。"));
    EXPECT_EQ(fileBytes(u"かこ.txt"), outside);
    // さそ.txt, which the undo would also have restored, keeps the replaced bytes, so the refusal
    // wrote no file at all.
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryomaWithNotes}));
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());

    // Second half: the starting files are restored, replaced and undone, then さそ.txt is changed
    // before the redo.
    writeBefore();
    replace();
    clickMenu(ControlId::undoItem);
    fixture::writeBytes(kanaPath(u"さそ.txt"), outside);
    clickMenu(ControlId::redoItem);
    EXPECT_EQ(services.messages.back(),
              errorBox(u"「さそ.txt」がほかのウィンドウかプログラムで変更されていたため、変更をやり直せません。"
                       u"この変更はやり直す対象から外しました。"));
    // かこ.txt keeps its undone bytes, so the refused redo wrote nothing there either.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), outside);
    EXPECT_FALSE(window().menuItem(ControlId::redoItem).enabled());
}

// The question is asked even when nothing would change; No writes nothing.
TEST_F(ReplaceCommandTest, TheQuestionNamesOddRowsAndIsAskedWhenNothingChanges)
{
    // In the second case 江戸時代 and 不明 are no listed era and no number, so the question adds a
    // warning counting one person, and 勝海舟 counts as changed while 勝小吉 counts as added.
    const struct {
        const char* story;
        std::string_view csv;
        std::u16string question;
    } cases[] = {
        {"the same people",
         "区分,名前,読み,生年,没年,出身地,事項\n江戸,勝海舟,かつかいしゅう,1823,1899,江戸,江戸城を開く。\n",
         u"今の人物を「in.csv」の1人で置き換えます（0人を追加、0人を削除、0人を変更）。よろしいですか？"},
        {"an odd era and year", "区分,名前,読み,生年\n江戸時代,勝海舟,かつかいしゅう,不明\n,勝小吉,かつこきち,\n",
         u"今の人物を「in.csv」の2人で置き換えます（1人を追加、0人を削除、1人を変更）。"
         u"うち1人は時代一覧にない区分か数字でない年があるため、時代検索や年の検索に出てきません。よろしいですか？"},
    };
    writeFile(u"かこ.txt", {kaishu});
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        fixture::writeBytes("in.csv", c.csv);
        // Cleared in each pass so each case is judged by its own question alone.
        services.messages.clear();
        services.willChoose(std::filesystem::path("in.csv"));
        // No is queued, so the command must stop after asking.
        services.willAnswer(MessageAnswer::no);
        clickMenu(ControlId::replaceItem);
        EXPECT_EQ(services.messages,
                  (std::vector<ShownMessage>{{c.question, u"CSVで置き換える", MessageButtons::yesNo}}));
        EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    }
    // Neither No put anything on the history, so undo stays off.
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
}

// A workbook exported from the folder replaces it unchanged, in its own words.
TEST_F(ReplaceCommandTest, TheWorkbookItemReplacesFromAnExcelWorkbook)
{
    writeFile(u"かこ.txt", {kaishu, kokichi});
    start();
    // The workbook is first exported from the folder, so it holds exactly 勝海舟 and 勝小吉.
    services.willChoose(std::filesystem::path("people.xlsx"));
    clickMenu(ControlId::xlsxExportItem);
    // かこ.txt then loses 勝海舟, so replacing from the workbook adds one person back.
    fixture::writeBytes(kanaPath(u"かこ.txt"), recordsBytes({kokichi}));

    services.willChoose(std::filesystem::path("people.xlsx"));
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::xlsxReplaceItem);
    EXPECT_EQ(services.messages.back(),
              (ShownMessage{u"今の人物を「people.xlsx」の2人で置き換えます（1人を追加、0人を削除、0人を変更）。"
                            u"よろしいですか？",
                            u"Excelブックで置き換える", MessageButtons::yesNo}));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(form->statusLine().news(), u"Excelブックの人物で置き換えました（1人を追加、0人を削除、0人を変更）");
    // The undo returns かこ.txt to 勝小吉 alone and names the workbook command in its news.
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kokichi}));
    EXPECT_EQ(form->statusLine().news(), u"元に戻しました: Excelブックでの置き換え（1人を追加、0人を削除、0人を変更）");
}

}  // namespace
}  // namespace sumetora::ui::testing
