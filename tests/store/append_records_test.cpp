#include <filesystem>

#include <gtest/gtest.h>

#include "store/edits/append_records.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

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
};

TEST_F(AppendRecords, AddsToTheEndOfEveryFileAndTakingBackRestoresTheirBytes)
{
    fixture::writeBytes(ai, kA);
    const std::string added = kB + kA;
    const std::vector<FileAppend> appends{{ai, added}, {kako, kK}};  // かこ.txt does not exist yet
    const AppendResult result = appendRecords(appends);
    ASSERT_EQ(result.status, EditStatus::done);
    EXPECT_EQ(readBytes(ai), kA + kB + kA);
    EXPECT_EQ(readBytes(kako), kK);
    EXPECT_EQ(result.sizesBefore, (std::vector<std::uint64_t>{kRecordSize, 0}));

    const std::vector<AppendedRecords> appended{{ai, kRecordSize, added}, {kako, 0, kK}};
    EXPECT_EQ(removeAppendedRecords(appended).status, EditStatus::done);
    EXPECT_EQ(readBytes(ai), kA);
    EXPECT_EQ(readBytes(kako), "");
}

TEST_F(AppendRecords, ADamagedFileStopsTheWholeBatchBeforeAnythingIsWritten)
{
    fixture::writeBytes(kako, kK.substr(0, 100));
    const std::vector<FileAppend> appends{{ai, kA}, {kako, kB}};
    const AppendResult result = appendRecords(appends);
    EXPECT_EQ(result.status, EditStatus::damaged);
    EXPECT_EQ(result.file, 1u);
    EXPECT_EQ(result.firstDamaged, 1);
    EXPECT_EQ(readBytes(ai), "");
    EXPECT_EQ(readBytes(kako), kK.substr(0, 100));
}

TEST_F(AppendRecords, TakingBackChangesNothingOnceAFileNoLongerEndsAsTheAppendLeftIt)
{
    const std::vector<FileAppend> appends{{ai, kA}, {kako, kK}};
    ASSERT_EQ(appendRecords(appends).status, EditStatus::done);
    fixture::writeBytes(kako, kK + kB);  // another window registered a person after the import

    const std::vector<AppendedRecords> appended{{ai, 0, kA}, {kako, 0, kK}};
    const AppendResult undone = removeAppendedRecords(appended);
    EXPECT_EQ(undone.status, EditStatus::changedElsewhere);
    EXPECT_EQ(undone.file, 1u);
    EXPECT_EQ(readBytes(ai), kA);
    EXPECT_EQ(readBytes(kako), kK + kB);
}

}  // namespace
}  // namespace sumetora
