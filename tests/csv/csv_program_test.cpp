/*
 * Runs the sumetora-csv program as a child process and checks its exit status, its standard output
 * and error, and the bytes left in the kana files of the data folder. Before each test, SetUp
 * makes a folder data whose かこ.txt holds a single record. run() sends the arguments through the
 * shell, catches both streams in files, reads them back and removes them. The exit status
 * separates the outcomes: 2 for usage errors, 1 for refusals and 0 for work done.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "store/edits/folder_lock.h"
#include "store/format/kana_catalogue.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;

// status is the program's exit code, or -1 when it did not exit normally, for example when a
// signal ended it.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs sumetora-csv with the arguments in the working folder.
ProgramRun run(const std::string& arguments)
{
    // The arguments are pasted into one shell command, and the tests rely on the shell splitting
    // them at spaces. Both streams land in files in the working folder.
    const int raw = std::system((std::string(SUMETORA_CSV) + " " + arguments + " >out.txt 2>err.txt").c_str());
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode into the exit
    // code.
    ProgramRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes("out.txt"), readBytes("err.txt")};
    // Removes the two files, so the next run starts without them and no test finds them among its
    // own files.
    std::filesystem::remove("out.txt");
    std::filesystem::remove("err.txt");
    return result;
}

class CsvProgram : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    // The bytes of one record with 区分, 名前 and 読み set. It is the starting content of かこ.txt and
    // also what a file must still hold when a run has to leave it unchanged.
    const std::string kaishu = recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう"}));

    void SetUp() override
    {
        std::filesystem::create_directory("data");
        fixture::writeBytes("data/かこ.txt", kaishu);
    }
};

// Each string is wrong in its own way: no command, too few arguments, an extra argument, an
// unknown command, an option that is not --keep-duplicates, and an option given to export. All of
// them must give exit 2 and the full usage text on stderr.
TEST_F(CsvProgram, AWrongCommandLineShowsTheUsage)
{
    for (const char* arguments : {"", "export data", "import a.csv data extra", "list data out.csv",
                                  "import --keep a.csv data", "export --keep-duplicates data out.csv"}) {
        const ProgramRun usage = run(arguments);
        EXPECT_EQ(usage.status, 2) << arguments;
        EXPECT_EQ(usage.err,
                  "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
                  "        sumetora-csv import [--keep-duplicates] 読み込むCSVファイル データフォルダ\n"
                  "        sumetora-csv import --replace 読み込むCSVファイル データフォルダ\n"
                  "        sumetora-csv alive 年 データフォルダ\n"
                  "        sumetora-csv contemporaries 名前 データフォルダ\n"
                  "        （ファイル名が.xlsxで終わるときはExcelブック）\n"
                  "--keep-duplicates: 同じ内容ですでに登録されている人物も、飛ばさずにもう一度追加します。\n");
    }
}

// Rows go by the first kana of their reading: か and こ go to かこ.txt, さ goes to さそ.txt. New records
// come after the old ones, in CSV order. Their first field is empty because the CSV has no 区分
// column. The message counts people per file, and the following export counts the old record plus
// the three new ones, which makes 4.
TEST_F(CsvProgram, ImportAddsEveryRowToTheEndOfItsFileAndSaysHowMany)
{
    fixture::writeBytes("in.csv", "名前,読み\n坂本龍馬,さかもとりょうま\n勝小吉,かつこきち\n小林一茶,こばやしいっさ\n");
    const ProgramRun imported = run("import in.csv data");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "3人を読み込みました（かこ.txt 2人、さそ.txt 1人）。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + recordBytes(texts({u"", u"勝小吉", u"かつこきち"})) +
                                              recordBytes(texts({u"", u"小林一茶", u"こばやしいっさ"})));
    EXPECT_EQ(readBytes("data/さそ.txt"), recordBytes(texts({u"", u"坂本龍馬", u"さかもとりょうま"})));
    // Every kana file exists after the import, including those that got no row.
    for (const KanaFile& file : kKanaFiles)
        EXPECT_TRUE(std::filesystem::is_regular_file("data" / kanaPath(file.fileName)))
            << "every kana file is there after an import";

    const ProgramRun exported = run("export data out.csv");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "4人を書き出しました。\n");
}

// Afterwards the files hold exactly the CSV's people, each file in the CSV's
// order, and the program says what changed against the files before.
TEST_F(CsvProgram, ReplaceLeavesExactlyTheCsvPeopleAndSaysWhatChanged)
{
    fixture::writeBytes("data/あい.txt", recordBytes(texts({u"", u"井伊直弼", u"いいなおすけ"})));
    fixture::writeBytes("in.csv", "名前,読み,没年\n坂本龍馬,さかもとりょうま,1867\n勝海舟,かつかいしゅう,1899\n"
                                  "勝小吉,かつこきち,\n");
    const ProgramRun replaced = run("import --replace in.csv data");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(replaced.out, "CSVの人物で置き換えました（2人を追加、1人を削除、1人を変更）。\n");
    EXPECT_EQ(readBytes("data/あい.txt"), "");
    EXPECT_EQ(readBytes("data/かこ.txt"), recordBytes(texts({u"", u"勝海舟", u"かつかいしゅう", u"", u"1899"})) +
                                              recordBytes(texts({u"", u"勝小吉", u"かつこきち"})));
    EXPECT_EQ(readBytes("data/さそ.txt"), recordBytes(texts({u"", u"坂本龍馬", u"さかもとりょうま", u"", u"1867"})));

    const ProgramRun again = run("import --replace in.csv data");
    EXPECT_EQ(again.out, "CSVの人物で置き換えました（0人を追加、0人を削除、0人を変更）。\n");
}

// The people alive in a year, or beside a person, as the export writes them.
TEST_F(CsvProgram, AliveAndContemporariesWriteTheExportsRowsOrderedByBirth)
{
    // The data holds 小吉 1802 to 1850?, 海舟 1823 to 1899, 龍馬 1836 to 1867, and 某 with no birth year.
    fixture::writeBytes("data/かこ.txt",
                        recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう", u"1823", u"1899"})) +
                            recordBytes(texts({u"江戸", u"勝小吉", u"かつこきち", u"1802", u"1850?"})));
    fixture::writeBytes("data/さそ.txt",
                        recordBytes(texts({u"江戸", u"坂本龍馬", u"さかもとりょうま", u"1836", u"1867"})) +
                            recordBytes(texts({u"江戸", u"某", u"なにがし", u"", u"1850"})));
    // The header begins with the UTF-8 byte order mark, and every row ends in CR LF, as export
    // writes them.
    const std::string header = "\xEF\xBB\xBFファイル,区分,名前,読み,生年,没年,出身地,官位・役職,事項,著作・編纂・作品,"
                               "名言・故事成語,別名・通称\r\n";
    const std::string kokichi = "かこ.txt,江戸,勝小吉,かつこきち,1802,1850?,,,,,,\r\n";
    const std::string kaishu = "かこ.txt,江戸,勝海舟,かつかいしゅう,1823,1899,,,,,,\r\n";
    const std::string ryoma = "さそ.txt,江戸,坂本龍馬,さかもとりょうま,1836,1867,,,,,,\r\n";
    // For alive 1850, the uncertain 1850? still counts, giving three people ordered by birth, and
    // 嘉永3年 must give the same rows. 1950 finds nobody: the output is the header alone with exit 0,
    // and stderr counts the one person without years. A person named for contemporaries appears in
    // their own list. An unknown name, an era year past the era's end, a folder that cannot be
    // read, and a person without years each end with exit 1 and nothing on stdout.
    const struct {
        std::string arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"alive 1850 data", 0, header + kokichi + kaishu + ryoma, ""},
        {"alive 嘉永3年 data", 0, header + kokichi + kaishu + ryoma, ""},
        {"alive 1870 data", 0, header + kaishu, ""},
        {"alive 1950 data", 0, header,
         "その年に生きていた人物は見つかりません。生年か没年のない1人は探す対象に入っていません。\n"},
        {"alive 慶応5年 data", 1, "", "「慶応5年」という年はありません。慶応は4年までです。\n"},
        {"alive 1850 nowhere", 1, "", "「nowhere」を読めません。\n"},
        {"contemporaries 坂本龍馬 data", 0, header + kokichi + kaishu + ryoma, ""},
        {"contemporaries 勝小吉 data", 0, header + kokichi + kaishu + ryoma, ""},
        {"contemporaries 西郷隆盛 data", 1, "", "「西郷隆盛」という名前の人物は見つかりません。\n"},
        {"contemporaries 某 data", 1, "", "この人物は生年か没年が分からないため、同時代の人物を探せません。\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun people = run(c.arguments);
        EXPECT_EQ(people.status, c.status) << c.arguments;
        EXPECT_EQ(people.out, c.out) << c.arguments;
        EXPECT_EQ(people.err, c.err) << c.arguments;
    }
}

TEST_F(CsvProgram, AWrongRowWritesNothingAndEveryWrongRowIsTold)
{
    fixture::writeBytes("in.csv", "名前,読み,没年\n坂本龍馬,さかもとりょうま,1867\n勝小吉,かつこきち,1850年9月4日\n"
                                  "小林一茶,んだ,\n");
    const ProgramRun refused = run("import in.csv data");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "3行目 没年: 没年が長過ぎます（全角3文字、半角6文字まで）。\n"
              "4行目 読み: 読みの最初の文字から入れるファイルが決まりません。ファイルの列に書いてください。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
    EXPECT_FALSE(std::filesystem::exists("data/さそ.txt"));
}

TEST_F(CsvProgram, ANameEndingInXlsxIsAWorkbookBothWays)
{
    // The upper-case .XLSX still counts as a workbook. Its file starts with "PK", the zip
    // signature of an xlsx book.
    const ProgramRun exported = run("export data people.XLSX");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "1人を書き出しました。\n");
    EXPECT_EQ(readBytes("people.XLSX").substr(0, 2), "PK");

    // Reading the book back into an empty folder gives the same record bytes as the original
    // かこ.txt.
    std::filesystem::create_directory("empty");
    const ProgramRun imported = run("import people.XLSX empty");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "1人を読み込みました（かこ.txt 1人）。\n");
    EXPECT_EQ(readBytes("empty/かこ.txt"), kaishu);

    // Plain CSV text under an .xlsx name is refused as a book, not read as CSV, and data stays
    // unchanged.
    fixture::writeBytes("in.xlsx", "名前,読み\n勝小吉,かつこきち\n");
    const ProgramRun refused = run("import in.xlsx data");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "「in.xlsx」をExcelブック（.xlsx）として読めません。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
}

// A file in another encoding or without its header row is one sentence, not
// an error for every row.
TEST_F(CsvProgram, AFileThatIsNotWhatItShouldBeIsRefusedInOneSentence)
{
    const std::string people = "勝小吉,かつこきち\n坂本龍馬,さかもとりょうま\n小林一茶,こばやしいっさ\n";
    const std::string unknownHeader = "1行目: 見出しの行に分かる列の名前がひとつもないため、読み込めません。"
                                      "別の文字コードで保存されて文字化けしたか、見出しの行がないファイルのようです。"
                                      "文字化けしていないことを確かめ、書き出したときの見出しの行"
                                      "（ファイル,区分,名前,読み,…）を最初の行に置いて保存し直してください。\n";
    // The first case's bytes are not valid UTF-8, so the encoding sentence is expected. The second
    // case is valid UTF-8 but matches no known column, and so is a file that starts with a person;
    // both get the single unknownHeader sentence. After every case, かこ.txt must still hold only
    // its starting record.
    const struct {
        const char* name;
        std::string csv;
        std::string err;
    } cases[] = {
        {"cp932", "\x96\xbc\x91\x4f,\x93\xc7\x82\xdd\n\x8f\x9f,\x82\xa9\x82\xc2\n",
         "1行目: UTF-8ではない文字があります。Shift_JISなど別の文字コードで保存されたようです。"
         "UTF-8で保存し直してください（Excelでは、ファイルの種類「CSV UTF-8 (コンマ区切り)」）。\n"},
        {"cp932 read as Latin-1 and saved as UTF-8",
         "\xc2\x96\xc2\xbc\xc2\x91O,\xc2\x93\xc3\x87\xc2\x82\xc3\x9d\n" + people, unknownHeader},
        {"no header row", people, unknownHeader},
    };
    for (const auto& c : cases) {
        fixture::writeBytes("in.csv", c.csv);
        const ProgramRun refused = run("import in.csv data");
        EXPECT_EQ(refused.status, 1) << c.name;
        EXPECT_EQ(refused.err, c.err) << c.name;
        EXPECT_EQ(readBytes("data/かこ.txt"), kaishu) << c.name;
    }
}

TEST_F(CsvProgram, ImportSkipsPeopleAlreadyStoredAndSaysHowManyUnlessToldToKeepThem)
{
    // The program's own export, imported back, matches the stored record exactly, so nothing is
    // written and the message says all 1 person was already there.
    ASSERT_EQ(run("export data own.csv").status, 0);
    const ProgramRun own = run("import own.csv data");
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.out, "読み込む1人はすべて同じ内容ですでに登録されているため、何も読み込みませんでした。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);

    // 海舟 with 区分 江戸 equals the stored record and is skipped. 小吉 is new and appended.
    fixture::writeBytes("in.csv", "区分,名前,読み\n江戸,勝海舟,かつかいしゅう\n,勝小吉,かつこきち\n");
    const ProgramRun skipped = run("import in.csv data");
    EXPECT_EQ(skipped.out, "1人を読み込みました（かこ.txt 1人）。同じ内容ですでに登録されている1人は飛ばしました。\n");
    const std::string kokichi = recordBytes(texts({u"", u"勝小吉", u"かつこきち"}));
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + kokichi);

    // With --keep-duplicates the same file adds 海舟 again, so かこ.txt ends up with three records.
    const ProgramRun kept = run("import --keep-duplicates own.csv data");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, "1人を読み込みました（かこ.txt 1人）。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + kokichi + kaishu);
}

// Each refused export says why and leaves every file as it was.
TEST_F(CsvProgram, ExportRefusesANameItMustNotReplaceAndAFolderWithoutKanaFiles)
{
    std::filesystem::create_directory("folder.csv");
    std::filesystem::create_directory("empty");
    // The three targets are a kana file of the data folder, an existing folder, and a folder
    // holding no kana file. Each must give exit 1 and an empty stdout.
    const struct {
        const char* arguments;
        const char* err;
    } cases[] = {
        {"export data data/かこ.txt",
         "「data/かこ.txt」はデータフォルダのファイルの名前のため、CSVで置き換えません。別の名前を指定してください。\n"},
        {"export data folder.csv",
         "「folder.csv」は普通のファイルではないため、書き出せません。別の名前を指定してください。\n"},
        {"export empty out.csv",
         "「empty」はデータフォルダではありません（あい.txtからやわ.txtのどれもありません）。データフォルダを指定してください。\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun refused = run(c.arguments);
        EXPECT_EQ(refused.status, 1) << c.arguments;
        EXPECT_EQ(refused.out, "") << c.arguments;
        EXPECT_EQ(refused.err, c.err);
    }
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
    EXPECT_TRUE(std::filesystem::is_directory("folder.csv"));
    // The refused export into empty must not even create its output file.
    EXPECT_FALSE(std::filesystem::exists("out.csv"));
}

TEST_F(CsvProgram, ImportWaitsForTheLockAndRefusesAsTheWindowDoesWhenItStaysHeld)
{
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n");
    {
        // The test process itself holds the folder's lock, so the child sees it as busy for the
        // whole run.
        const FolderLock held("data");
        ASSERT_EQ(held.status(), FolderLock::Status::held);
        const auto start = std::chrono::steady_clock::now();
        const ProgramRun busy = run("import in.csv data");
        // The child must have waited at least kLockTimeout before giving up with the same message
        // the window uses.
        EXPECT_GE(std::chrono::steady_clock::now() - start, kLockTimeout);
        EXPECT_EQ(busy.status, 1);
        EXPECT_EQ(
            busy.err,
            "ほかのウィンドウが書き込み中のため、「かこ.txt」に書き込めません。しばらくしてからやり直してください。\n");
        EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
    }
    // Built in place so the lock is taken now, and reset on the other thread releases it about 300
    // ms into the child's wait. The import succeeds only if the child keeps retrying instead of
    // failing at its first try.
    std::optional<FolderLock> briefly(std::in_place, "data");
    std::thread release([&] {
        std::this_thread::sleep_for(300ms);
        briefly.reset();
    });
    const ProgramRun waited = run("import in.csv data");
    // run() returns only when the child exits. The join then waits for the release thread before
    // the lock's optional goes out of scope.
    release.join();
    EXPECT_EQ(waited.status, 0) << waited.err;
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + recordBytes(texts({u"", u"勝小吉", u"かつこきち"})));
}

}  // namespace
}  // namespace sumetora
