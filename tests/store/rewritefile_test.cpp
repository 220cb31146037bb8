/*
 * Checks rewritefile on real files: each test makes a temporary working folder, writes bytes or
 * generated person records into a file, applies one InsertAfter or DropLine, and compares the
 * bytes read back. Besides ordinary inserts and drops, the cases cover lines out of range, a
 * missing last CR LF, a write cut short by a file size limit, a path that is a directory, and a
 * file that does not exist yet.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "store/edits/rewritefile.h"
#include "support/file_size_limit.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

// Lines of 3 bytes keep the cases readable; rewriting treats lines as bytes.
TEST(Rewritefile, InsertsAndDropsLines)
{
    // Out-of-range lines are spelled out here: InsertAfter past the last line appends, while
    // DropLine of 0 or past the end removes nothing but still gives a missing last line its CR LF.
    const struct {
        const char* before;
        LineChange change;
        const char* after;
    } cases[] = {
        {"aaa\r\nbbb\r\n", InsertAfter{0, "new"}, "new\r\naaa\r\nbbb\r\n"},
        {"aaa\r\nbbb\r\n", InsertAfter{1, "new"}, "aaa\r\nnew\r\nbbb\r\n"},
        {"aaa\r\nbbb\r\n", InsertAfter{2, "new"}, "aaa\r\nbbb\r\nnew\r\n"},
        {"aaa\r\nbbb\r\n", InsertAfter{40000, "new"}, "aaa\r\nbbb\r\nnew\r\n"},
        {"", InsertAfter{0, "new"}, "new\r\n"},
        {"aaa\r\nbbb", InsertAfter{1, "new"}, "aaa\r\nnew\r\nbbb\r\n"},
        {"aaa\r\nbbb\r\nccc\r\n", DropLine{2}, "aaa\r\nccc\r\n"},
        {"aaa\r\nbbb\r\nccc\r\n", DropLine{1}, "bbb\r\nccc\r\n"},
        {"aaa\r\nbbb\r\nccc\r\n", DropLine{3}, "aaa\r\nbbb\r\n"},
        {"aaa\r\nbbb", DropLine{0}, "aaa\r\nbbb\r\n"},
        {"aaa\r\nbbb\r\n", DropLine{3}, "aaa\r\nbbb\r\n"},
        {"aaa\r\n", DropLine{1}, ""},
        {"aaa\r\n\r\n", InsertAfter{2, "new"}, "aaa\r\n\r\nnew\r\n"},  // an empty last line is a line
        {"a\nb\rc\r\n", DropLine{2}, "a\nb\rc\r\n"},                   // only CR LF ends a line
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so every case starts from its own before bytes and not
        // from the previous case's result.
        fixture::TempFolder folder;
        fixture::writeBytes("f.txt", c.before);
        ASSERT_TRUE(rewritefile("f.txt", c.change));
        EXPECT_EQ(fixture::readBytes("f.txt"), c.after) << c.before;
    }
}

TEST(Rewritefile, KeepsEveryOtherRecordByteForByte)
{
    fixture::TempFolder folder;
    const auto persons = fixture::generatePersons(kKanaFiles[2], 5, 11);
    fixture::writePersons("かこ.txt", persons);
    const std::string newcomer = fixture::recordBytes(fixture::texts({u"平安", u"紫式部"}));
    // The newcomer becomes the third line. recordBytes ends its result with CR LF, and the
    // expected bytes below use the whole newcomer, so the text handed in has that line end cut off
    // and the rewrite supplies it.
    ASSERT_TRUE(rewritefile("かこ.txt", InsertAfter{2, newcomer.substr(0, 520)}));
    ASSERT_TRUE(rewritefile("かこ.txt", DropLine{5}));
    std::string expected;
    for (const auto& i : {0, 1})
        expected += fixture::recordBytes(persons[i]);
    expected += newcomer + fixture::recordBytes(persons[2]) + fixture::recordBytes(persons[4]);
    EXPECT_EQ(fixture::readBytes("かこ.txt"), expected);
}

TEST(Rewritefile, AFailedWriteLeavesTheOriginalBytes)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", fixture::generatePersons(kKanaFiles[0], 20, 5));
    const std::string original = fixture::readBytes("f.txt");

    // A file size limit makes the write of the new content fail part way.
    const bool written = [] {
        // The limit lives only inside the lambda, so the file can be read normally afterwards.
        // Twenty records of several hundred bytes each come to well over 4096 bytes, so writing
        // the new content runs past the limit.
        const fixture::FileSizeLimit limit(4096);
        return rewritefile("f.txt", DropLine{3});
    }();

    EXPECT_FALSE(written);
    EXPECT_EQ(fixture::readBytes("f.txt"), original);
    // f.txt must be the only entry left in the working folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST(Rewritefile, AnUnreadableFileIsNotReplaced)
{
    fixture::TempFolder folder;
    // A directory where the file should be makes the read fail. The check afterwards shows it was
    // not replaced by a regular file.
    std::filesystem::create_directory("f.txt");
    EXPECT_FALSE(rewritefile("f.txt", InsertAfter{0, "new"}));
    EXPECT_TRUE(std::filesystem::is_directory("f.txt"));
}

TEST(Rewritefile, AMissingFileCountsAsEmpty)
{
    fixture::TempFolder folder;
    ASSERT_TRUE(rewritefile("f.txt", InsertAfter{3, "new"}));
    EXPECT_EQ(fixture::readBytes("f.txt"), "new\r\n");
}

}  // namespace
}  // namespace sumetora
