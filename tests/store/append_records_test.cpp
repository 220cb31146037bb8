/*
 * Tests appendRecords, which adds records to the ends of several kana files as one batch, and
 * removeAppendedRecords, which takes a batch back using each file's size from before the write. A
 * batch writes nothing if any file is damaged, would pass kMostRecords, or is reached under two
 * names. Undo is refused once any file was saved since. An append through a relative symlink waits
 * for the lock of the target's folder and writes the target. Relative names such as あい.txt resolve
 * inside the fixture's folder.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "store/edits/append_records.h"
#include "store/edits/edit_guard.h"
#include "store/edits/folder_lock.h"
#include "store/edits/record_edits.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using fixture::readBytes;
using fixture::texts;

const std::string kA = fixture::recordBytes(texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"}));
const std::string kB = fixture::recordBytes(texts({u"江戸", u"徳川家康", u"とくがわいえやす", u"1543", u"1616"}));
const std::string kK = fixture::recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう"}));

class AppendRecords : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const std::filesystem::path ai = "あい.txt";
    const std::filesystem::path kako = "かこ.txt";

    // Pairs each file with what appendRecords reported writing to it, in append order; at() throws
    // if fewer than two files were reported.
    std::vector<AppendedRecords> appended(const EditResult& result) const
    {
        return {{ai, result.written.at(0)}, {kako, result.written.at(1)}};
    }
};

TEST_F(AppendRecords, AddsToTheEndOfEveryFileAndTakingBackRestoresTheirBytes)
{
    fixture::writeBytes(ai, kA);
    const std::string added = kB + kA;
    // かこ.txt starts missing, so its sizeBefore is 0, and taking the batch back leaves it empty
    // rather than absent.
    const std::vector<FileAppend> appends{{ai, added}, {kako, kK}};  // かこ.txt does not exist yet
    const EditResult result = appendRecords(appends);
    ASSERT_EQ(result.status, EditStatus::done);
    EXPECT_EQ(readBytes(ai), kA + kB + kA);
    EXPECT_EQ(readBytes(kako), kK);
    EXPECT_EQ(result.written.at(0).sizeBefore, kRecordSize);
    EXPECT_EQ(result.written.at(1).sizeBefore, 0u);

    EXPECT_EQ(removeAppendedRecords(appended(result)).status, EditStatus::done);
    EXPECT_EQ(readBytes(ai), kA);
    EXPECT_EQ(readBytes(kako), "");
    EXPECT_EQ(std::filesystem::hard_link_count(ai), 1u) << "no second name of the old bytes is left";
}

TEST_F(AppendRecords, ADamagedFileStopsTheWholeBatchBeforeAnythingIsWritten)
{
    // 100 bytes is less than one record, so record 1 of かこ.txt is damaged. The batch is refused
    // naming entry 1, and あい.txt, listed first, stays empty.
    fixture::writeBytes(kako, kK.substr(0, 100));
    const std::vector<FileAppend> appends{{ai, kA}, {kako, kB}};
    const EditResult result = appendRecords(appends);
    EXPECT_EQ(result.status, EditStatus::damaged);
    EXPECT_EQ(result.file, 1u);
    EXPECT_EQ(result.firstDamaged, 1);
    EXPECT_EQ(readBytes(ai), "");
    EXPECT_EQ(readBytes(kako), kK.substr(0, 100));
}

// Another window's save anywhere in a file, not only at its end, makes the
// import's undo cut the wrong records: it is refused, naming the file.
TEST_F(AppendRecords, TakingBackChangesNothingOnceAnyFileWasSavedSince)
{
    // The three saves touch かこ.txt before the imported record, after it, and in place. The
    // overwrite keeps the file's size, so the refusal cannot rest on size alone.
    const std::vector<std::pair<const char*, std::function<EditResult()>>> savesSince{
        {"registered first",
         [&] {
             return insertRecord(kako, {0, std::nullopt}, kB);
         }},
        {"registered last",
         [&] {
             return insertRecord(kako, {1, std::nullopt}, kB);
         }},
        {"overwritten in place",
         [&] {
             return overwriteRecord(kako, {1, kK}, kB);
         }},
    };
    for (const auto& [save, saveSince] : savesSince) {
        // Both files are emptied each round so every save follows the same fresh import.
        fixture::writeBytes(ai, "");
        fixture::writeBytes(kako, "");
        const std::vector<FileAppend> appends{{ai, kA}, {kako, kK}};
        const EditResult result = appendRecords(appends);
        ASSERT_EQ(result.status, EditStatus::done);
        ASSERT_EQ(saveSince().status, EditStatus::done) << save;
        const std::string afterSave = readBytes(kako);

        // Undo is refused for the whole batch: あい.txt keeps its imported kA, although only かこ.txt
        // changed.
        const EditResult undone = removeAppendedRecords(appended(result));
        EXPECT_EQ(undone.status, EditStatus::changedElsewhere) << save;
        EXPECT_EQ(undone.file, 1u) << save;
        EXPECT_EQ(readBytes(ai), kA) << save;
        EXPECT_EQ(readBytes(kako), afterSave) << save;
    }
}

// A row would be lost: both would be written over one file's old bytes.
TEST_F(AppendRecords, TwoNamesOfOneFileAreRefusedAsHardLinksAre)
{
    fixture::writeBytes(ai, kA);
    // Through the symlink, the second entry names the same file as the first. The refusal points
    // at entry 1 and gives the resolved path in where.
    std::filesystem::create_symlink(ai, kako);
    const std::vector<FileAppend> appends{{ai, kB}, {kako, kK}};
    const EditResult symlinked = appendRecords(appends);
    EXPECT_EQ(symlinked.status, EditStatus::sameFileTwice);
    EXPECT_EQ(symlinked.file, 1u);
    EXPECT_EQ(symlinked.where, folder.path() / ai);

    std::filesystem::remove(kako);
    std::filesystem::create_hard_link(ai, kako);
    const EditResult linked = appendRecords(appends);
    // With a hard link the first entry's file already has two names, so entry 0 is refused and
    // あい.txt keeps only kA.
    EXPECT_EQ(linked.status, EditStatus::sharedByLinks);
    EXPECT_EQ(linked.file, 0u);
    EXPECT_EQ(readBytes(ai), kA);
}

// A relative link is resolved from its own folder, whatever the working
// folder, and the file is locked where its bytes are, as a window working in
// that folder locks it.
TEST_F(AppendRecords, AnAppendThroughARelativeSymlinkLocksAndWritesTheTarget)
{
    for (const char* made : {"data", "target", "elsewhere", "elsewhere/deeper"})
        std::filesystem::create_directory(made);
    fixture::writeBytes("target" / ai, kA);
    std::filesystem::create_symlink("../target" / ai, "data" / ai);
    const auto data = folder.path() / "data";
    // Running from elsewhere/deeper means a link resolved from the working folder would miss the
    // target.
    std::filesystem::current_path("elsewhere/deeper");

    // Holds the target folder's lock as a window there would, then frees it after 200 ms. released
    // is set before the lock goes, so it is true only if the append waited.
    std::optional<FolderLock> windowInTarget(std::in_place, folder.path() / "target");
    std::atomic<bool> released = false;
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        released = true;
        windowInTarget.reset();
    });
    const std::vector<FileAppend> appends{{data / ai, kB}};
    EXPECT_EQ(appendRecords(appends).status, EditStatus::done);
    EXPECT_TRUE(released) << "the append did not wait for the lock of the target's folder";
    release.join();
    EXPECT_EQ(readBytes(folder.path() / "target" / ai), kA + kB);
    EXPECT_TRUE(std::filesystem::is_symlink(data / ai));
}

TEST_F(AppendRecords, NoFileGrowsPastTheMostRecordsAndTheOneThatWouldIsNamed)
{
    std::string nearlyFull;
    // Counts from 1 while below kMostRecords, leaving かこ.txt one record short of the limit. Two
    // more records would pass it by one, so they are refused, naming entry 1, and exactly one
    // still fits.
    for (RecordNumber n = 1; n < kMostRecords; ++n)
        nearlyFull += kK;
    fixture::writeBytes(kako, nearlyFull);
    const std::vector<FileAppend> appends{{ai, kA}, {kako, kK + kK}};
    const EditResult refused = appendRecords(appends);
    EXPECT_EQ(refused.status, EditStatus::tooManyRecords);
    EXPECT_EQ(refused.file, 1u);
    EXPECT_EQ(readBytes(ai), "");
    EXPECT_EQ(std::filesystem::file_size(kako), nearlyFull.size());

    const std::vector<FileAppend> toTheLimit{{ai, kA}, {kako, kK}};
    EXPECT_EQ(appendRecords(toTheLimit).status, EditStatus::done);
}

}  // namespace
}  // namespace sumetora
