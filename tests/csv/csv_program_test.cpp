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
                             "        sumetora-csv import --replace 読み込むCSVファイル データフォルダ\n");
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
