/*
 * Calls exportCsv directly on a data folder that starts with one record in あい.txt. It checks which
 * output names and folders are refused and that whatever was at the output name is left as it was.
 * It also checks that links are followed, that file modes follow the umask or are kept on replace,
 * that a record whose bytes are not CP932 is located by file, record and field, and that leftover
 * temporaries of the same output name are removed.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "csv/csv_export.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora::csv {
namespace {

namespace fs = std::filesystem;
using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;
using Status = ExportResult::Status;

const std::string kIyo = recordBytes(texts({u"古代", u"壱与", u"いよ"}));

// Zero-initialised, so a failed stat, which is already reported by the EXPECT, gives mode 0. The
// mask keeps only the permission, setuid, setgid and sticky bits.
mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ExportSafety : public ::testing::Test {
protected:
    fixture::TempFolder temp;

    void SetUp() override
    {
        fs::create_directory("data");
        fixture::writeBytes("data/あい.txt", kIyo);
    }
};

// Each name the CSV must not take, made by arrange, is refused and left as it was.
TEST_F(ExportSafety, ANameThatIsNoPlainFileOrIsADataFileIsRefusedAndLeftAlone)
{
    // Each case arranges its own name, exports to it, and then checks that the thing at that name,
    // or the data behind it, is unchanged. All cases share one folder, so their names are kept
    // distinct.
    const struct {
        const char* story;
        fs::path out;
        std::function<void()> arrange;
        Status status;
        std::function<void()> check;
    } cases[] = {
        {"a FIFO", "pipe.csv", [] { ASSERT_EQ(::mkfifo("pipe.csv", 0644), 0); }, Status::notAFile,
         [] { EXPECT_TRUE(fs::is_fifo("pipe.csv")); }},
        {"a folder", "folder.csv", [] { fs::create_directory("folder.csv"); }, Status::notAFile,
         [] { EXPECT_TRUE(fs::is_directory("folder.csv")); }},
        {"a device node", "/dev/null", [] {}, Status::notAFile,
         [] { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
        {"a link to a device node", "null.csv", [] { fs::create_symlink("/dev/null", "null.csv"); }, Status::notAFile,
         [] { EXPECT_EQ(fs::read_symlink("null.csv"), "/dev/null"); }},
        {"a link to nothing", "gone.csv", [] { fs::create_symlink("missing/people.csv", "gone.csv"); },
         Status::notAFile, [] { EXPECT_TRUE(fs::is_symlink("gone.csv")); }},
        {"a kana file of the data folder", "data/あい.txt", [] {}, Status::dataFile,
         [] { EXPECT_EQ(readBytes("data/あい.txt"), kIyo); }},
        {"a missing kana file of the data folder", "data/やわ.txt", [] {}, Status::dataFile,
         [] { EXPECT_FALSE(fs::exists("data/やわ.txt")); }},
        {"the lock file of the data folder", "data/.sumetora.lock",
         [] { fixture::writeBytes("data/.sumetora.lock", ""); }, Status::dataFile,
         [] { EXPECT_EQ(readBytes("data/.sumetora.lock"), ""); }},
        {"a link to a kana file", "backup.csv", [] { fs::create_symlink("data/あい.txt", "backup.csv"); },
         Status::dataFile, [] { EXPECT_EQ(readBytes("data/あい.txt"), kIyo); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        c.arrange();
        EXPECT_EQ(exportCsv("data", c.out).status, c.status);
        c.check();
    }
}

TEST_F(ExportSafety, AFolderThatIsNoDataFolderIsRefusedAndTheOldCsvKept)
{
    fs::create_directory("empty");
    fixture::writeBytes("plain", "");
    fs::create_directory("others");
    fixture::writeBytes("others/notes.txt", "");
    // plain is a file, missing does not exist, and others holds only a non-kana file. All four are
    // refused, and people.csv keeps "old" each time.
    for (const char* folder : {"empty", "plain", "missing", "others"}) {
        fixture::writeBytes("people.csv", "old");
        EXPECT_EQ(exportCsv(folder, "people.csv").status, Status::notDataFolder) << folder;
        EXPECT_EQ(readBytes("people.csv"), "old") << folder;
    }
    // A folder counts as a data folder once a single kana file exists, even an empty one.
    fs::create_directory("one");
    fixture::writeBytes("one/やわ.txt", "");
    EXPECT_EQ(exportCsv("one", "people.csv").status, Status::done) << "one empty kana file makes a data folder";
}

TEST_F(ExportSafety, ALinkIsWrittenAtItsTargetAndStaysALink)
{
    fs::create_directory("backups");
    fixture::writeBytes("backups/people.csv", "old");
    fs::create_symlink("backups/people.csv", "latest.csv");
    // The export writes through the link into backups/people.csv, and latest.csv is still a link
    // afterwards.
    const ExportResult result = exportCsv("data", "latest.csv");
    ASSERT_EQ(result.status, Status::done);
    EXPECT_EQ(result.people, 1);
    EXPECT_TRUE(fs::is_symlink("latest.csv"));
    EXPECT_NE(readBytes("backups/people.csv").find("壱与"), std::string::npos);
}

TEST_F(ExportSafety, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode)
{
    // The umask is restored right after each export, so no later step runs under it. For example,
    // mask 022 gives 0644, 002 gives 0664 and 077 gives 0600.
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        const mode_t before = ::umask(mask);
        fs::remove("new.csv");
        EXPECT_EQ(exportCsv("data", "new.csv").status, Status::done);
        ::umask(before);
        EXPECT_EQ(modeOf("new.csv"), 0666 & ~mask) << "umask " << mask;
    }
    fixture::writeBytes("kept.csv", "old");
    // The replaced file starts as owner read and write plus group read, which is 0640, and must
    // keep exactly that.
    fs::permissions("kept.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(exportCsv("data", "kept.csv").status, Status::done);
    EXPECT_EQ(modeOf("kept.csv"), 0640);
}

// Bytes no character has in the notes of the second record: refused with
// the file, the record and the field, and the old CSV kept.
TEST_F(ExportSafety, BytesThatAreNotCp932AreRefusedNamingFileRecordAndField)
{
    // The eighth text is the field that the test expects to be reported as bikou.
    std::string bad = recordBytes(texts({u"", u"勝海舟", u"かつかいしゅう", u"", u"", u"", u"", u"咸臨丸"}));
    // Finds where the encoded notes begin inside the record bytes, so a single byte of them can be
    // overwritten.
    const auto notes = bad.find(Cp932Codec::instance().encode(u"咸臨丸").value());
    bad[notes + 1] = ' ';  // a lead byte followed by a space
    fixture::writeBytes("data/かこ.txt", kIyo + bad);
    fixture::writeBytes("people.csv", "old");
    // The bad record is the second in かこ.txt, after kIyo, so record counts from 1 and gives 2.
    const ExportResult result = exportCsv("data", "people.csv");
    EXPECT_EQ(result.status, Status::notCp932);
    EXPECT_EQ(result.file->fileName, u"かこ.txt");
    EXPECT_EQ(result.record, 2);
    EXPECT_EQ(result.field, FieldId::bikou);
    EXPECT_EQ(readBytes("people.csv"), "old");
}

TEST_F(ExportSafety, TheTemporariesOfAKilledExportAreRemovedByTheNextOne)
{
    // Only names of the form .people.csv.sumetora-… belong to an export of people.csv. The same
    // suffix under another name and another suffix under this name are both kept.
    fixture::writeBytes(".people.csv.sumetora-Ab12Cd", "half");
    fixture::writeBytes(".other.csv.sumetora-Ab12Cd", "another name's");
    fixture::writeBytes(".people.csv.keep", "not ours");
    ASSERT_EQ(exportCsv("data", "people.csv").status, Status::done);
    EXPECT_FALSE(fs::exists(".people.csv.sumetora-Ab12Cd"));
    EXPECT_TRUE(fs::exists(".other.csv.sumetora-Ab12Cd"));
    EXPECT_TRUE(fs::exists(".people.csv.keep"));
}

}  // namespace
}  // namespace sumetora::csv
