#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "store/edits/folder_lock.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs sumetora-csv with the arguments in the working folder.
ProgramRun run(const std::string& arguments)
{
    const int raw = std::system((std::string(SUMETORA_CSV) + " " + arguments + " >out.txt 2>err.txt").c_str());
    ProgramRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes("out.txt"), readBytes("err.txt")};
    std::filesystem::remove("out.txt");
    std::filesystem::remove("err.txt");
    return result;
}

class CsvProgram : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const std::string kaishu = recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう"}));

    void SetUp() override
    {
        std::filesystem::create_directory("data");
        fixture::writeBytes("data/かこ.txt", kaishu);
    }
};

TEST_F(CsvProgram, AWrongCommandLineShowsTheUsage)
{
    for (const char* arguments : {"", "export data", "import a.csv data extra", "list data out.csv"}) {
        const ProgramRun usage = run(arguments);
        EXPECT_EQ(usage.status, 2) << arguments;
        EXPECT_EQ(usage.err, "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
                             "        sumetora-csv import 読み込むCSVファイル データフォルダ\n"
                             "        sumetora-csv alive 年 データフォルダ\n"
                             "        sumetora-csv contemporaries 名前 データフォルダ\n");
    }
}

TEST_F(CsvProgram, ImportAddsEveryRowToTheEndOfItsFileAndSaysHowMany)
{
    fixture::writeBytes("in.csv", "名前,読み\n坂本龍馬,さかもとりょうま\n勝小吉,かつこきち\n小林一茶,こばやしいっさ\n");
    const ProgramRun imported = run("import in.csv data");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "3人を読み込みました（かこ.txt 2人、さそ.txt 1人）。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + recordBytes(texts({u"", u"勝小吉", u"かつこきち"})) +
                                              recordBytes(texts({u"", u"小林一茶", u"こばやしいっさ"})));
    EXPECT_EQ(readBytes("data/さそ.txt"), recordBytes(texts({u"", u"坂本龍馬", u"さかもとりょうま"})));
    EXPECT_EQ(readBytes("data/やわ.txt"), "") << "every kana file is there after an import";

    const ProgramRun exported = run("export data out.csv");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "4人を書き出しました。\n");
}

// The people alive in a year, or beside a person, as the export writes them.
TEST_F(CsvProgram, AliveAndContemporariesWriteTheExportsRowsOrderedByBirth)
{
    fixture::writeBytes("data/かこ.txt",
                        recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう", u"1823", u"1899"})) +
                            recordBytes(texts({u"江戸", u"勝小吉", u"かつこきち", u"1802", u"1850?"})));
    fixture::writeBytes("data/さそ.txt",
                        recordBytes(texts({u"江戸", u"坂本龍馬", u"さかもとりょうま", u"1836", u"1867"})) +
                            recordBytes(texts({u"江戸", u"某", u"なにがし", u"", u"1850"})));
    const std::string header = "\xEF\xBB\xBFファイル,区分,名前,読み,生年,没年,出身地,官位・役職,事項,著作・編纂・作品,"
                               "名言・故事成語,別名・通称\r\n";
    const std::string kokichi = "かこ.txt,江戸,勝小吉,かつこきち,1802,1850?,,,,,,\r\n";
    const std::string kaishu = "かこ.txt,江戸,勝海舟,かつかいしゅう,1823,1899,,,,,,\r\n";
    const std::string ryoma = "さそ.txt,江戸,坂本龍馬,さかもとりょうま,1836,1867,,,,,,\r\n";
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
              "3行目 没年: 没年が長過ぎます。\n"
              "4行目 読み: 読みの最初の文字から入れるファイルが決まりません。ファイルの列に書いてください。\n");
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
    EXPECT_FALSE(std::filesystem::exists("data/さそ.txt"));
}

TEST_F(CsvProgram, ImportWaitsForTheLockAndRefusesAsTheWindowDoesWhenItStaysHeld)
{
    fixture::writeBytes("in.csv", "名前,読み\n勝小吉,かつこきち\n");
    {
        const FolderLock held("data");
        ASSERT_EQ(held.status(), FolderLock::Status::held);
        const auto start = std::chrono::steady_clock::now();
        const ProgramRun busy = run("import in.csv data");
        EXPECT_GE(std::chrono::steady_clock::now() - start, kLockTimeout);
        EXPECT_EQ(busy.status, 1);
        EXPECT_EQ(
            busy.err,
            "ほかのウィンドウが書き込み中のため、「かこ.txt」に書き込めません。しばらくしてからやり直してください。\n");
        EXPECT_EQ(readBytes("data/かこ.txt"), kaishu);
    }
    std::optional<FolderLock> briefly(std::in_place, "data");
    std::thread release([&] {
        std::this_thread::sleep_for(300ms);
        briefly.reset();
    });
    const ProgramRun waited = run("import in.csv data");
    release.join();
    EXPECT_EQ(waited.status, 0) << waited.err;
    EXPECT_EQ(readBytes("data/かこ.txt"), kaishu + recordBytes(texts({u"", u"勝小吉", u"かつこきち"})));
}

}  // namespace
}  // namespace sumetora
