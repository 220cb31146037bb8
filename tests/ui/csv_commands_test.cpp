/*
 * Tests the window's CSV, workbook and copy menu commands from end to end through the WindowTest
 * fixture. Each test writes kana files into the data folder and starts the window. It then sets
 * the path the file dialog will return with services.willChoose and the answers to message boxes
 * with services.willAnswer, in the order the command asks for them. Last, it clicks a menu item
 * and checks the messages shown, the bytes of the kana files and whether undo is live. kaishu,
 * kokichi and ryoma are the person records shared by the tests.
 */
#include <algorithm>

#include "support/small_device.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using CsvCommandsTest = WindowTest;

// Eight leading fields are filled, with the seventh left empty. In the exported row below, that
// empty field shows as the empty column between 江戸 and the note, and the three fields after the
// note show as the trailing ",,,".
const FieldTexts kaishu =
    person({u"江戸", u"勝海舟", u"かつかいしゅう", u"1823", u"1899", u"江戸", u"", u"江戸城を開く。"});
// These carry only a group-less name and reading. The readings start with か and さ, so an import
// without a file column sends kokichi to かこ.txt and ryoma to さそ.txt.
const FieldTexts kokichi = person({u"", u"勝小吉", u"かつこきち"});
const FieldTexts ryoma = person({u"", u"坂本龍馬", u"さかもとりょうま"});

TEST_F(CsvCommandsTest, ExportWritesTheCsvTheUserChoseAndSaysHowMany)
{
    // The data folder holds one person, so the success message below counts 1人.
    writeFile(u"かこ.txt", {kaishu});
    start();
    services.willChoose(std::filesystem::path("out.csv"));
    clickMenu(ControlId::exportItem);
    EXPECT_EQ(services.dialogs.back().first, FileDialogKind::save);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"1人を書き出しました。", u"CSVに書き出す", MessageButtons::ok}}));
    // Each row begins with the name of the kana file the person came from, then the fields in
    // stored order, and ends with CR LF.
    EXPECT_NE(
        fixture::readBytes("out.csv").find("かこ.txt,江戸,勝海舟,かつかいしゅう,1823,1899,江戸,,江戸城を開く。,,,\r\n"),
        std::string::npos);

    services.willChoose(std::nullopt);  // cancelled: nothing more happens
    clickMenu(ControlId::exportItem);
    // The count is still one, the earlier export's message, so the cancelled export showed no box
    // at all.
    EXPECT_EQ(services.messages.size(), 1u);
}

// The window's export refuses as sumetora-csv does: a kana file stays one.
TEST_F(CsvCommandsTest, ExportNeverReplacesAKanaFile)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    // The chosen target is the name of an existing kana file in the data folder.
    services.willChoose(std::filesystem::path("かこ.txt"));
    clickMenu(ControlId::exportItem);
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{errorBox(
                                     u"「かこ.txt」はデータフォルダのファイルの名前のため、CSVで置き換えません。"
                                     u"別の名前を指定してください。")}));
    // The refusal happens before any write: the kana file still holds exactly its stored record.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
}

TEST_F(CsvCommandsTest, ImportAsksNamingTheFilesThenAddsTheRowsAndUndoTakesThemAllBack)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    // Showing かこ.txt lets the names list be checked after the import refills it.
    clickKana(u"かこ.txt");
    // With only 名前 and 読み in the header, no row names its file, so each row goes to the group its
    // reading's first character routes to.
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬,さかもとりょうま\n");
    services.willChoose(std::filesystem::path("in.csv"));
    // A single yes answers the confirmation; no row equals a stored person, so no skip question
    // comes first.
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.dialogs.back().first, FileDialogKind::open);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"2人を読み込みます（かこ.txt 1人、さそ.txt 1人）。よろしいですか？",
                                          u"CSVから読み込む", MessageButtons::yesNo}}));
    // Imported rows are appended after the records already in the file.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryoma}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"勝海舟", u"勝小吉"}));

    // One undo takes back the rows written to both files; さそ.txt then reads back empty.
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), "");
    // The import was the only change, so after undoing it there is nothing left to undo.
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());

    clickMenu(ControlId::redoItem);  // the import again, taken back again as one
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryoma}));
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), "");
}

// Rows equal to a stored person are skipped unless the user says no.
TEST_F(CsvCommandsTest, ImportAsksWhetherToSkipPeopleAlreadyStored)
{
    const std::u16string question = u"読み込む人物のうち1人は、同じ内容ですでに登録されています。"
                                    u"この人たちを飛ばしますか？（「いいえ」を選ぶともう一度追加します）";
    // Each case gives the answer to the skip question, the records expected afterwards and the
    // confirmation that follows it.
    const struct {
        const char* story;
        MessageAnswer skip;
        std::vector<FieldTexts> after;
        std::u16string confirm;
    } cases[] = {
        {"skipped", MessageAnswer::yes, {kaishu, kokichi}, u"1人を読み込みます（かこ.txt 1人）。よろしいですか？"},
        {"added again",
         MessageAnswer::no,
         {kaishu, kaishu, kokichi},
         u"2人を読み込みます（かこ.txt 2人）。よろしいですか？"},
    };
    // Each case rewrites かこ.txt and restarts, so the second case does not see the first case's
    // import.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        writeFile(u"かこ.txt", {kaishu});
        start();
        // The first row matches kaishu field for field, which makes one of the two rows a
        // duplicate of a stored person.
        fixture::writeBytes("in.csv", "区分,名前,読み,生年,没年,出身地,事項\n"
                                      "江戸,勝海舟,かつかいしゅう,1823,1899,江戸,江戸城を開く。\n"
                                      ",勝小吉,かつこきち,,,,\n");
        services.messages.clear();
        services.willChoose(std::filesystem::path("in.csv"));
        // The first answer goes to the skip question and the second to the confirmation, matching
        // the order of the two boxes checked below.
        services.willAnswer(c.skip);
        services.willAnswer(MessageAnswer::yes);
        clickMenu(ControlId::importItem);
        // Traced: yes skips kaishu and 1人 is confirmed; no keeps both rows, so 2人 go to かこ.txt.
        EXPECT_EQ(services.messages,
                  (std::vector<ShownMessage>{{question, u"CSVから読み込む", MessageButtons::yesNo},
                                             {c.confirm, u"CSVから読み込む", MessageButtons::yesNo}}));
        EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes(c.after));
    }

    // Nothing left to add: told so, and nothing asked.
    services.messages.clear();
    services.willChoose(std::filesystem::path("in.csv"));
    services.willAnswer(MessageAnswer::yes);
    // After the "added again" case かこ.txt already holds kokichi, so this file's only row is a
    // duplicate.
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n");
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.messages.back(),
              (ShownMessage{u"読み込む1人はすべて同じ内容ですでに登録されているため、何も読み込みませんでした。",
                            u"CSVから読み込む", MessageButtons::ok}));
    // The file keeps what the last case wrote.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kaishu, kokichi}));
}

// An import is refused in the words of a refused save, naming the cause.
TEST_F(CsvCommandsTest, AnImportOnAFullDiskSaysSoAndWritesNothing)
{
    // SmallDevice mounts a small file system over the data folder; where the process cannot mount
    // one, the test is skipped.
    const fixture::SmallDevice device(folder.path());
    if (!device.mounted())
        GTEST_SKIP() << "this process may not mount a small file system";
    writeFile(u"かこ.txt", {kaishu});
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬,さかもとりょうま\n");
    start();
    // The device is filled only after start, so the window opens normally and only the import's
    // write runs out of space.
    device.fill();
    services.willChoose(std::filesystem::path("in.csv"));
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::importItem);
    EXPECT_EQ(
        services.messages.back(),
        (ShownMessage{u"ディスクに空きがないため、「かこ.txt」に書き込めません。空きを作ってからやり直してください。",
                      u"エラー", MessageButtons::ok}));
    // Nothing was written and no change was recorded, so undo stays disabled.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());
}

// The file and the record at fault, not the first file the import wrote.
TEST_F(CsvCommandsTest, ARefusedUndoOfAnImportNamesTheFileAndRecordAtFault)
{
    writeFile(u"かこ.txt", {kaishu});
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬,さかもとりょうま\n");
    start();
    services.willChoose(std::filesystem::path("in.csv"));
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::importItem);
    // Ryoma's record followed by stray bytes makes the file's second record malformed.
    const std::string damaged = recordsBytes({ryoma}) + "partial record";
    fixture::writeBytes(kanaPath(u"さそ.txt"), damaged);

    clickMenu(ControlId::undoItem);
    // The undo checks every file before writing any. It stops at the damaged file and names it
    // with the record number where the damage starts.
    EXPECT_EQ(services.messages.back(),
              (ShownMessage{u"「さそ.txt」は2件目から形式が崩れているため、変更を元に戻せません。", u"エラー",
                            MessageButtons::ok}));
    // かこ.txt still holds kokichi, so a refused undo leaves even the files it could have restored
    // untouched.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), damaged);
    EXPECT_TRUE(window().menuItem(ControlId::undoItem).enabled()) << "kept for another try";
}

TEST_F(CsvCommandsTest, AnImportWithWrongRowsShowsThemAllInOneBoxAndWritesNothing)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    // Row 3's name is 12 full-width characters, over the limit of 10. Row 4's reading starts with
    // ん, which routes to no file, and no file column exists to place it.
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬坂本龍馬坂本龍馬,さかもとりょうま\n信長,ん\n");
    services.willChoose(std::filesystem::path("in.csv"));
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{errorBox(u"CSVファイルに次の誤りがあるため、何も読み込みませんでした。\n"
                                                  u"3行目 名前: 名前が長過ぎます（全角10文字、半角20文字まで）。\n"
                                                  u"4行目 読み: 読みの最初の文字から入れるファイルが決まりません。"
                                                  u"ファイルの列に書いてください。")}));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
}

// Columns are named as in the header, a group as Register names it, and a
// control character in a value is shown as an escape.
TEST_F(CsvCommandsTest, WrongRowsAreToldInTheCsvsOwnWords)
{
    using namespace std::string_literals;
    start();
    fixture::writeBytes("in.csv", "ファイル,名前,読み,事項,別名・通称\n"
                                  "やわ.txt,勝海舟,かつかいしゅう,,\n"
                                  "あい.txt\0,壱与,いよ,,\n"
                                  ",壱与,いよ,\"卑弥呼の\r\n一族\",\n"
                                  ",壱与,いよ,,いよいよいよいよいよいよいよいよいよいよいよ\n"s);
    services.willChoose(std::filesystem::path("in.csv"));
    clickMenu(ControlId::importItem);
    // Columns are named by their header text, 別名・通称 here, and the NUL shows as the two characters
    // \0.
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{errorBox(
                                     u"CSVファイルに次の誤りがあるため、何も読み込みませんでした。\n"
                                     u"2行目 ファイル: 読み「かつかいしゅう」は「かこ」の組なので、"
                                     u"読み込めません。ファイルの列をかこ.txtにするか、空にしてください。\n"
                                     u"3行目 ファイル: 「あい.txt\\0」というファイルはありません。"
                                     u"あい.txtからやわ.txtのどれかにしてください。\n"
                                     u"4行目 事項: 事項に使えない文字があります。\n"
                                     u"6行目 別名・通称: 別名・通称が長過ぎます（全角20文字、半角40文字まで）。")}));
}

TEST_F(CsvCommandsTest, TheBoxOfWrongRowsListsTwentyAndCountsTheRest)
{
    // One header line and 23 rows whose reading ん routes nowhere, each on its own line from 2 to
    // 24.
    std::string csv = "名前,読み\n";
    for (int row = 0; row < 23; ++row)
        csv += "信長,ん\n";
    fixture::writeBytes("in.csv", csv);
    start();
    services.willChoose(std::filesystem::path("in.csv"));
    clickMenu(ControlId::importItem);
    ASSERT_EQ(services.messages.size(), 1u);
    const std::u16string& box = services.messages[0].text;
    EXPECT_EQ(std::count(box.begin(), box.end(), u'\n'), 21);
    EXPECT_TRUE(box.find(u"\n21行目 読み: ") != std::u16string::npos);
    EXPECT_TRUE(box.ends_with(u"\nほかに3件の誤りがあります。"));
}

TEST_F(CsvCommandsTest, TheWorkbookItemsWriteAndReadAnExcelWorkbookInTheirOwnWords)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    services.willChoose(std::filesystem::path("people.xlsx"));
    clickMenu(ControlId::xlsxExportItem);
    EXPECT_EQ(services.dialogs.back(), std::make_pair(FileDialogKind::save, std::u16string(u"Excelブックに書き出す")));
    EXPECT_EQ(services.messages.back(),
              (ShownMessage{u"1人を書き出しました。", u"Excelブックに書き出す", MessageButtons::ok}));
    // An .xlsx workbook is a zip archive, whose bytes begin with "PK".
    EXPECT_TRUE(fixture::readBytes("people.xlsx").starts_with("PK"));

    services.willChoose(std::filesystem::path("people.xlsx"));
    services.willAnswer(MessageAnswer::no);  // the stored person is added again, not skipped
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::xlsxImportItem);
    EXPECT_EQ(services.dialogs.back(),
              std::make_pair(FileDialogKind::open, std::u16string(u"Excelブックから読み込む")));
    EXPECT_EQ(services.messages.back(), (ShownMessage{u"1人を読み込みます（かこ.txt 1人）。よろしいですか？",
                                                      u"Excelブックから読み込む", MessageButtons::yesNo}));
    // The no answer to the skip question appends a second copy of kaishu.
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kaishu}));
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    // After the undo, the status line names the command it undid and its count.
    EXPECT_EQ(form->statusLine().news(), u"元に戻しました: Excelブックの読み込み（1人）");

    // The file holds CSV text under an .xlsx name, so the workbook reader refuses it before
    // anything is asked or written.
    fixture::writeBytes("in.xlsx", "名前,読み\n勝小吉,かつこきち\n");
    services.willChoose(std::filesystem::path("in.xlsx"));
    clickMenu(ControlId::xlsxImportItem);
    EXPECT_EQ(services.messages.back(), errorBox(u"「in.xlsx」をExcelブック（.xlsx）として読めません。"));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
}

TEST_F(CsvCommandsTest, CopyPutsTheShownPersonOnTheClipboardOneFieldALineUnderItsCaption)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    clickMenu(ControlId::copyPersonItem);
    // With no person in the boxes, the command shows an error and leaves the clipboard alone.
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{errorBox(u"コピーする人物が表示されていません。")}));

    clickKana(u"かこ.txt");
    // Clicking the only entry of the kana list shows kaishu in the boxes.
    window().listBox(ControlId::namesList).userSelect(0);
    clickMenu(ControlId::copyPersonItem);
    // Each non-empty field gets one line of caption, a full-width colon and its text, ending with
    // \n. kaishu's empty seventh field gets no line.
    EXPECT_EQ(services.clipboard,
              u"区分：江戸\n名前：勝海舟\n読み：かつかいしゅう\n生年：1823\n没年：1899\n出身地：江戸\n"
              u"事項：江戸城を開く。\n");
}

}  // namespace
}  // namespace sumetora::ui::testing
