#include <algorithm>

#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using CsvCommandsTest = WindowTest;

const FieldTexts kaishu =
    person({u"江戸", u"勝海舟", u"かつかいしゅう", u"1823", u"1899", u"江戸", u"", u"江戸城を開く。"});
const FieldTexts kokichi = person({u"", u"勝小吉", u"かつこきち"});
const FieldTexts ryoma = person({u"", u"坂本龍馬", u"さかもとりょうま"});

TEST_F(CsvCommandsTest, ExportWritesTheCsvTheUserChoseAndSaysHowMany)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    services.willChoose(std::filesystem::path("out.csv"));
    clickMenu(ControlId::exportItem);
    EXPECT_EQ(services.dialogs.back().first, FileDialogKind::save);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"1人を書き出しました。", u"CSVに書き出す", MessageButtons::ok}}));
    EXPECT_NE(
        fixture::readBytes("out.csv").find("かこ.txt,江戸,勝海舟,かつかいしゅう,1823,1899,江戸,,江戸城を開く。,,,\r\n"),
        std::string::npos);

    services.willChoose(std::nullopt);  // cancelled: nothing more happens
    clickMenu(ControlId::exportItem);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(CsvCommandsTest, ImportAsksNamingTheFilesThenAddsTheRowsAndUndoTakesThemAllBack)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    clickKana(u"かこ.txt");
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬,さかもとりょうま\n");
    services.willChoose(std::filesystem::path("in.csv"));
    services.willAnswer(MessageAnswer::yes);
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.dialogs.back().first, FileDialogKind::open);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"2人を読み込みます（かこ.txt 1人、さそ.txt 1人）。よろしいですか？",
                                          u"CSVから読み込む", MessageButtons::yesNo}}));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryoma}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"勝海舟", u"勝小吉"}));

    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), "");
    EXPECT_FALSE(window().menuItem(ControlId::undoItem).enabled());

    clickMenu(ControlId::redoItem);  // the import again, taken back again as one
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu, kokichi}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({ryoma}));
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
    EXPECT_EQ(fileBytes(u"さそ.txt"), "");
}

TEST_F(CsvCommandsTest, AnImportWithWrongRowsShowsThemAllInOneBoxAndWritesNothing)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n坂本龍馬坂本龍馬坂本龍馬,さかもとりょうま\n信長,ん\n");
    services.willChoose(std::filesystem::path("in.csv"));
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{errorBox(u"CSVファイルに次の誤りがあるため、何も読み込みませんでした。\n"
                                                  u"3行目 名前: 名前が長過ぎます。\n"
                                                  u"4行目 読み: 読みの最初の文字から入れるファイルが決まりません。"
                                                  u"ファイルの列に書いてください。")}));
    EXPECT_EQ(fileBytes(u"かこ.txt"), recordsBytes({kaishu}));
}

TEST_F(CsvCommandsTest, TheBoxOfWrongRowsListsTwentyAndCountsTheRest)
{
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

TEST_F(CsvCommandsTest, CopyPutsTheShownPersonOnTheClipboardOneFieldALineUnderItsCaption)
{
    writeFile(u"かこ.txt", {kaishu});
    start();
    clickMenu(ControlId::copyPersonItem);
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{errorBox(u"コピーする人物が表示されていません。")}));

    clickKana(u"かこ.txt");
    window().listBox(ControlId::namesList).userSelect(0);
    clickMenu(ControlId::copyPersonItem);
    EXPECT_EQ(services.clipboard,
              u"区分：江戸\n名前：勝海舟\n読み：かつかいしゅう\n生年：1823\n没年：1899\n出身地：江戸\n"
              u"事項：江戸城を開く。\n");
}

}  // namespace
}  // namespace sumetora::ui::testing
