#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/edits/edit_guard.h"
#include "store/edits/folder_lock.h"
#include "store/edits/record_edits.h"
#include "store/reading/loadnames.h"
#include "support/file_size_limit.h"
#include "support/kana_fixture.h"
#include "support/other_process.h"
#include "support/small_device.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using fixture::readBytes;
using fixture::texts;

const std::string kA = fixture::recordBytes(texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"}));
const std::string kB = fixture::recordBytes(texts({u"江戸", u"徳川家康", u"とくがわいえやす", u"1543", u"1616"}));
const std::string kC = fixture::recordBytes(texts({u"平安", u"紫式部", u"むらさきしきぶ"}));
const std::string kX = fixture::recordBytes(texts({u"鎌倉", u"源頼朝", u"みなもとのよりとも", u"1147", u"1199"}));

class RecordEdits : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const std::filesystem::path file = "あい.txt";
};

TEST_F(RecordEdits, OverwriteReplacesTheRecordOnlyWhileItHoldsWhatWasRead)
{
    fixture::writeBytes(file, kA + kB + kC);
    EXPECT_EQ(overwriteRecord(file, {2, kB}, kX).status, EditStatus::done);
    EXPECT_EQ(readBytes(file), kA + kX + kC);

    EXPECT_EQ(overwriteRecord(file, {2, kB}, kC).status, EditStatus::changedElsewhere);
    EXPECT_EQ(overwriteRecord(file, {4, kB}, kC).status, EditStatus::changedElsewhere)
        << "the record just after the last holds nothing";
    EXPECT_EQ(readBytes(file), kA + kX + kC);
}

TEST_F(RecordEdits, InsertGoesAfterTheRecordExpectedThere)
{
    fixture::writeBytes(file, kA + kB);
    const EditResult inserted = insertRecord(file, {1, kA}, kX);
    EXPECT_EQ(inserted.status, EditStatus::done);
    EXPECT_EQ(inserted.inserted, (RecordSnapshot{2, kX}));
    EXPECT_EQ(readBytes(file), kA + kX + kB);

    EXPECT_EQ(insertRecord(file, {2, kA}, kC).status, EditStatus::changedElsewhere);
    EXPECT_EQ(insertRecord(file, {4, kB}, kC).status, EditStatus::changedElsewhere);
    EXPECT_EQ(readBytes(file), kA + kX + kB);

    EXPECT_EQ(insertRecord(file, {0, std::nullopt}, kC).inserted, (RecordSnapshot{1, kC}));
    EXPECT_EQ(insertRecord(file, {40, std::nullopt}, kC).inserted, (RecordSnapshot{5, kC}))
        << "a place past the last record means last";
    EXPECT_EQ(readBytes(file), kC + kA + kX + kB + kC);
}

TEST_F(RecordEdits, DropRemovesTheRecordExpectedAndTellsWhatStoodBeforeIt)
{
    fixture::writeBytes(file, kA + kB + kC);
    const EditResult dropped = dropRecord(file, {2, kB});
    EXPECT_EQ(dropped.status, EditStatus::done);
    EXPECT_EQ(dropped.before, (RecordSnapshot{1, kA}));
    EXPECT_EQ(readBytes(file), kA + kC);

    EXPECT_EQ(dropRecord(file, {2, kB}).status, EditStatus::changedElsewhere);
    EXPECT_EQ(readBytes(file), kA + kC);
    const EditResult first = dropRecord(file, {1, kA});
    EXPECT_EQ(first.status, EditStatus::done);
    EXPECT_EQ(first.before, std::nullopt);
    EXPECT_EQ(readBytes(file), kC);
}

// Each edit tells the file it found, as a listing of its names read before
// knows it, and the file it left, so that the listing can follow the edit;
// through a symlink both are of the target.
TEST_F(RecordEdits, EachEditTellsTheFileItFoundAndTheFileItLeft)
{
    std::filesystem::create_directory("elsewhere");
    fixture::writeBytes("elsewhere/real.txt", kA + kB);
    std::filesystem::create_symlink("elsewhere/real.txt", file);
    const std::function<EditResult()> edits[]{
        [&] {
            return insertRecord(file, {1, kA}, kX);
        },
        [&] {
            return overwriteRecord(file, {2, kX}, kC);
        },
        [&] {
            return dropRecord(file, {2, kC});
        },
    };
    for (const auto& edit : edits) {
        const FileIdentity listed = listNames(file).file;
        ASSERT_NE(listed, FileIdentity{});
        const EditResult result = edit();
        ASSERT_EQ(result.status, EditStatus::done);
        EXPECT_EQ(result.fileBefore, listed);
        EXPECT_EQ(result.fileAfter, identityAt("elsewhere/real.txt"));
        EXPECT_NE(result.fileAfter, result.fileBefore);
    }
    EXPECT_EQ(readBytes(file), kA + kB);
}

// The window may have read a record whose line end was damaged then and
// mended since: its last byte differs, and so it is not the record read.
TEST_F(RecordEdits, ARecordThatDiffersOnlyInItsLastByteIsChangedElsewhere)
{
    fixture::writeBytes(file, kA + kB);
    std::string readEarlier = kB;
    readEarlier.back() = ' ';
    EXPECT_EQ(overwriteRecord(file, {2, readEarlier}, kX).status, EditStatus::changedElsewhere);
    EXPECT_EQ(insertRecord(file, {2, readEarlier}, kX).status, EditStatus::changedElsewhere);
    EXPECT_EQ(dropRecord(file, {2, readEarlier}).status, EditStatus::changedElsewhere);
    EXPECT_EQ(readBytes(file), kA + kB);
}

// The last write of an insert at the end is the new record's CR LF: a limit
// one byte short lets only its CR through, and that short write must fail
// the save rather than leave a file ending in a lone CR.
TEST_F(RecordEdits, ASaveCutOneByteShortIsRefusedAndChangesNothing)
{
    fixture::writeBytes(file, kA + kB);
    const EditResult result = [&] {
        const fixture::FileSizeLimit limit(3 * kRecordSize - 1);
        return insertRecord(file, {2, kB}, kX);
    }();
    EXPECT_EQ(result.status, EditStatus::cannotWrite);
    EXPECT_EQ(readBytes(file), kA + kB);
}

TEST_F(RecordEdits, EveryEditRefusesADamagedFileNamingItsFirstDamagedRecord)
{
    const std::string damaged = kA + kB + kC + kX.substr(0, 100);
    fixture::writeBytes(file, damaged);
    for (const EditResult& result :
         {overwriteRecord(file, {1, kA}, kX), insertRecord(file, {1, kA}, kX), dropRecord(file, {2, kB})}) {
        EXPECT_EQ(result.status, EditStatus::damaged);
        EXPECT_EQ(result.firstDamaged, 4);
    }
    EXPECT_EQ(readBytes(file), damaged);
}

TEST_F(RecordEdits, AnEditWaitsWhileAnotherWindowHoldsTheFolderLock)
{
    fixture::writeBytes(file, kA);
    std::optional<FolderLock> otherWindow(std::in_place, "");
    std::atomic<bool> released = false;
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        released = true;
        otherWindow.reset();
    });
    EXPECT_EQ(insertRecord(file, {1, kA}, kB).status, EditStatus::done);
    EXPECT_TRUE(released) << "the edit did not wait for the lock";
    release.join();
    EXPECT_EQ(readBytes(file), kA + kB);
}

// Without the lock, one process's rename overwrites the other's insert.
TEST_F(RecordEdits, InsertsFromTwoProcessesAtOnceAreAllKept)
{
    fixture::writeBytes(file, kA);
    constexpr int kInserts = 15;
    const auto results = fixture::inChildProcesses(2, [&](int process) {
        for (int i = 0; i < kInserts; ++i) {
            const auto name = u"人物" + std::u16string(1, static_cast<char16_t>(u'Ａ' + process)) +
                              std::u16string(1, static_cast<char16_t>(u'０' + i % 10)) + (i >= 10 ? u"＋" : u"");
            if (insertRecord(file, {0, std::nullopt}, fixture::recordBytes(texts({u"", name}))).status !=
                EditStatus::done)
                return 1;
        }
        return 0;
    });
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    const auto names = loadnames(file);
    EXPECT_EQ(names.size(), 1u + 2 * kInserts);
    EXPECT_EQ(std::set<std::u16string>(names.begin(), names.end()).size(), names.size());
}

// Read-only, so that opening it for writing fails and a blocking open for
// reading would wait for a writer that never comes.
TEST_F(RecordEdits, AFifoIsRefusedAndNeverWaitedOn)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0444), 0);
    const int refusals = fixture::inChildWithoutOverride([&] {
        ::alarm(20);  // a blocked open ends the child instead of hanging the test
        int refused = 0;
        refused += overwriteRecord(file, {1, kA}, kX).status == EditStatus::cannotWrite;
        refused += insertRecord(file, {0, std::nullopt}, kX).status == EditStatus::cannotWrite;
        refused += dropRecord(file, {1, kA}).status == EditStatus::cannotWrite;
        refused += loadnames(file).empty();
        return refused;
    });
    EXPECT_EQ(refusals, 4);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(RecordEdits, ASymlinkedFileIsEditedAtItsTargetAndStaysALink)
{
    std::filesystem::create_directory("elsewhere");
    fixture::writeBytes("elsewhere/real.txt", kA + kB);
    std::filesystem::create_symlink("elsewhere/real.txt", file);
    EXPECT_EQ(insertRecord(file, {1, kA}, kX).status, EditStatus::done);
    EXPECT_EQ(dropRecord(file, {3, kB}).status, EditStatus::done);
    EXPECT_EQ(overwriteRecord(file, {1, kA}, kC).status, EditStatus::done);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readBytes("elsewhere/real.txt"), kC + kX);
}

// Two data folders sharing one file through a symlink: both windows must take
// the lock of the folder that holds the file, or one rename overwrites the
// other's insert and one clean-up removes the other's temporary.
TEST_F(RecordEdits, WindowsEditingOneFileThroughASymlinkFromTwoFoldersKeepEveryRecord)
{
    std::filesystem::create_directory("d1");
    std::filesystem::create_directory("d2");
    fixture::writeBytes("d1" / file, kA);
    std::filesystem::create_symlink("../d1" / file, "d2" / file);
    constexpr int kInserts = 15;
    const auto results = fixture::inChildProcesses(2, [&](int process) {
        std::filesystem::current_path(process == 0 ? "d1" : "d2");
        for (int i = 0; i < kInserts; ++i) {
            const auto name = u"人物" + std::u16string(1, static_cast<char16_t>(u'Ａ' + process)) +
                              std::u16string(1, static_cast<char16_t>(u'Ａ' + i));
            if (insertRecord(file, {0, std::nullopt}, fixture::recordBytes(texts({u"", name}))).status !=
                EditStatus::done)
                return 1;
        }
        return 0;
    });
    EXPECT_EQ(results, (std::vector<int>{0, 0})) << "a save was refused: its temporary was removed";
    const auto names = loadnames("d1" / file);
    EXPECT_EQ(names.size(), 1u + 2 * kInserts);
    EXPECT_EQ(std::set<std::u16string>(names.begin(), names.end()).size(), names.size());
    EXPECT_TRUE(std::filesystem::is_symlink("d2" / file));
}

TEST_F(RecordEdits, AFileWithSeveralHardLinksIsNotSplit)
{
    fixture::writeBytes(file, kA + kB);
    std::filesystem::create_hard_link(file, "other-name.txt");
    EXPECT_EQ(insertRecord(file, {1, kA}, kX).status, EditStatus::sharedByLinks);
    EXPECT_EQ(dropRecord(file, {2, kB}).status, EditStatus::sharedByLinks);
    EXPECT_EQ(overwriteRecord(file, {2, kB}, kX).status, EditStatus::done) << "written in place, for both names";
    EXPECT_EQ(readBytes("other-name.txt"), kA + kX);
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
}

TEST_F(RecordEdits, AFileThisProcessMayNotWriteIsRefusedByEveryEdit)
{
    fixture::writeBytes(file, kA + kB);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const int refusals = fixture::inChildWithoutOverride([&] {
        int refused = 0;
        refused += overwriteRecord(file, {2, kB}, kX).status == EditStatus::cannotWrite;
        refused += insertRecord(file, {1, kA}, kX).status == EditStatus::cannotWrite;
        refused += dropRecord(file, {2, kB}).status == EditStatus::cannotWrite;
        return refused;
    });
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(readBytes(file), kA + kB);
}

// Each refusal names its cause and, for the user to act on, the path at fault.
TEST_F(RecordEdits, ARefusalNamesTheFolderOrLockFileAtFault)
{
    fixture::writeBytes(file, kA + kB);
    std::filesystem::create_symlink("/dev/null", kLockFileName);
    const EditResult symlinked = insertRecord(file, {1, kA}, kX);
    EXPECT_EQ(symlinked.status, EditStatus::lockNotAFile);
    EXPECT_EQ(symlinked.where, folder.path() / kLockFileName);

    std::filesystem::remove(kLockFileName);
    fixture::writeBytes(kLockFileName, "");
    ASSERT_EQ(::chown(std::string(kLockFileName).c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(std::string(kLockFileName).c_str(), 0600), 0);
    const auto othersLock = fixture::inChildWithoutOverride([&] {
        const EditResult result = overwriteRecord(file, {2, kB}, kX);
        return result.status == EditStatus::lockOfAnotherUser && result.where == folder.path() / kLockFileName;
    });
    EXPECT_EQ(othersLock, 1);

    // With the lock file there, Overwrite needs no new file; Register and
    // Delete need a temporary one beside the kana file.
    ASSERT_EQ(::chmod(std::string(kLockFileName).c_str(), 0666), 0);
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto readOnlyFolder = fixture::inChildWithoutOverride([&] {
        const EditResult result = insertRecord(file, {1, kA}, kX);
        return result.status == EditStatus::folderNotWritable && result.where == folder.path() &&
               overwriteRecord(file, {2, kB}, kX).status == EditStatus::done;
    });
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_EQ(readOnlyFolder, 1);
    EXPECT_EQ(readBytes(file), kA + kX);
}

TEST_F(RecordEdits, AFullDeviceIsNamedAsTheCauseAndLeavesTheFileAsItWas)
{
    const fixture::SmallDevice device(folder.path());
    if (!device.mounted())
        GTEST_SKIP() << "this process may not mount a small file system";
    fixture::writeBytes(file, kA + kB);
    device.fill();
    EXPECT_EQ(insertRecord(file, {1, kA}, kX).status, EditStatus::noSpace);
    EXPECT_EQ(dropRecord(file, {1, kA}).status, EditStatus::noSpace);
    EXPECT_EQ(readBytes(file), kA + kB);
    EXPECT_EQ(overwriteRecord(file, {2, kB}, kX).status, EditStatus::done) << "in place, it needs no room";
}

TEST_F(RecordEdits, ARewriteRemovesItsFilesLeftoverTemporariesOnlyAndKeepsModeAndOwner)
{
    fixture::writeBytes(file, kA + kB);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::chown(file.c_str(), 4321, 8765), 0);  // the tests run as root
    const std::filesystem::path leftover = ".あい.txt.sumetora-a1B2c3";
    const std::filesystem::path kept[] = {".あい.txt.sumetora-a1B2c", ".うお.txt.sumetora-a1B2c3", "あい.txt.bak"};
    for (const auto& name : {leftover, kept[0], kept[1], kept[2]})
        fixture::writeBytes(name, kC);

    EXPECT_EQ(insertRecord(file, {2, kB}, kX).status, EditStatus::done);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(readBytes(file), kA + kB + kX);
}

// What Overwrite asked of the disk, each file named as the kernel names it.
std::vector<std::string> syncs;

int recordSync(int fd)
{
    syncs.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string());
    return ::fsync(fd);
}

// Written in place, the record must reach the disk before the save reports
// done: a crash after the window says so must not lose it.
TEST_F(RecordEdits, OverwriteFlushesTheFileBeforeItReportsDone)
{
    fixture::writeBytes(file, kA + kB);
    syncs.clear();
    EXPECT_EQ(overwriteRecord(file, {2, kB}, kX, ReplaceCalls{.sync = recordSync}).status, EditStatus::done);
    EXPECT_EQ(syncs, std::vector<std::string>{(folder.path() / file).string()});
    EXPECT_EQ(readBytes(file), kA + kX);
}

// A record number of the window counts to 32,767: Register stops there, naming
// the file, while a file that holds more is still read and changed in place.
TEST_F(RecordEdits, RegisterRefusesAFileThatHoldsTheMostRecordsAlready)
{
    std::string full;
    for (RecordNumber n = 0; n < kMostRecords; ++n)
        full += kA;
    fixture::writeBytes(file, full);
    const EditResult refused = insertRecord(file, {0, std::nullopt}, kX);
    EXPECT_EQ(refused.status, EditStatus::tooManyRecords);
    EXPECT_EQ(refused.where, folder.path() / file);
    EXPECT_EQ(std::filesystem::file_size(file), full.size());

    fixture::writeBytes(file, full + kB);
    EXPECT_EQ(overwriteRecord(file, {kMostRecords + 1, kB}, kX).status, EditStatus::done);
    EXPECT_EQ(dropRecord(file, {kMostRecords + 1, kX}).status, EditStatus::done);
    EXPECT_EQ(insertRecord(file, {0, std::nullopt}, kX).status, EditStatus::tooManyRecords);
}

// Another user's symlink planted in a shared folder must not make this
// user's save write this user's files: every edit refuses it, naming the
// link; a link of this user or of root is followed.
TEST_F(RecordEdits, ASymlinkOfAnotherUserIsNotFollowed)
{
    std::filesystem::create_directory("mine");
    fixture::writeBytes("mine/real.txt", kA + kB);
    std::filesystem::create_symlink("mine/real.txt", file);
    ASSERT_EQ(::lchown(file.c_str(), 4321, 4321), 0);  // the tests run as root
    for (const EditResult& result :
         {overwriteRecord(file, {1, kA}, kX), insertRecord(file, {1, kA}, kX), dropRecord(file, {2, kB})}) {
        EXPECT_EQ(result.status, EditStatus::linkOfAnotherUser);
        EXPECT_EQ(result.where, folder.path() / file);
    }
    EXPECT_EQ(readBytes("mine/real.txt"), kA + kB);

    ASSERT_EQ(::lchown(file.c_str(), 0, 0), 0);
    EXPECT_EQ(overwriteRecord(file, {1, kA}, kX).status, EditStatus::done) << "root's link is followed";
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readBytes("mine/real.txt"), kX + kB);
}

}  // namespace
}  // namespace sumetora
