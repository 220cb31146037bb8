/*
 * Tests replacing a folder's people with a CSV's rows. Each case builds an ImportPlan with
 * planImport and checks it against a FolderBefore snapshot: countChanges gives the per-file
 * counts, and applyReplace must refuse the whole write when a file no longer matches its snapshot.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "csv/csv_replace.h"
#include "store/edits/record_edits.h"
#include "support/kana_fixture.h"

namespace sumetora::csv {
namespace {

using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;

// Stored records for かこ.txt. kokichi's era field is empty, as in a CSV row with no 区分 column, so
// the two match.
const std::string kaishu = recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう"}));
const std::string kokichi = recordBytes(texts({u"", u"勝小吉", u"かつこきち"}));

// Namesakes pair up in order; a record kept byte for byte is no change.
TEST(Replace, CountsAddedRemovedAndChangedPeoplePerFile)
{
    struct Case {
        const char* csv;
        std::string before;
        ReplaceCounts counts;
    };
    // Counts read as added, removed, changed. In the third case, the one CSV 勝小吉 pairs with the
    // first stored one and changes it through its 没年, and the second stored one is removed. In the
    // fourth case, 勝海舟 loses its era and so counts as changed, and 勝小吉 counts as removed.
    const Case cases[] = {
        {"名前,読み\n勝小吉,かつこきち\n", kokichi, {0, 0, 0}},
        {"名前,読み\n勝小吉,かつこきち\n勝小吉,かつこきち\n", kokichi, {1, 0, 0}},
        {"名前,読み,没年\n勝小吉,かつこきち,1850\n", kokichi + kokichi, {0, 1, 1}},
        {"名前,読み\n勝海舟,かつかいしゅう\n", kaishu + kokichi, {0, 1, 1}},
        {"名前,読み,ファイル\n勝小吉,,さそ.txt\n", kokichi, {1, 1, 0}},  // a reading no group takes names its file
    };
    for (const Case& c : cases) {
        FolderBefore before;
        before.bytes[2] = c.before;  // かこ.txt
        const ImportPlan plan = planImport(c.csv);
        ASSERT_TRUE(plan.problems.empty()) << c.csv;
        EXPECT_EQ(countChanges(plan, before), c.counts) << c.csv;
    }
}

TEST(Replace, AFileSavedSinceItWasReadStopsTheWholeReplace)
{
    fixture::TempFolder temp;
    const std::filesystem::path kako = kanaPath(u"かこ.txt"), ai = kanaPath(u"あい.txt");
    fixture::writeBytes(kako, kaishu);
    fixture::writeBytes(ai, recordBytes(texts({u"", u"井伊直弼", u"いいなおすけ"})));
    const FolderBefore before = readFolder("");
    // Writing after readFolder makes かこ.txt differ from the snapshot.
    ASSERT_EQ(insertRecord(kako, {1, std::nullopt}, kokichi).status, EditStatus::done);  // another window

    const EditResult result = applyReplace("", planImport("名前,読み\n坂本龍馬,さかもとりょうま\n"), before);
    EXPECT_EQ(result.status, EditStatus::changedElsewhere);
    // The refusal names かこ.txt by the same index 2 the first test fills.
    EXPECT_EQ(result.file, 2u);
    EXPECT_EQ(readBytes(kako), kaishu + kokichi);
    // あい.txt still matches its snapshot, so no file was written before the refusal.
    EXPECT_EQ(readBytes(ai), before.bytes[0]);
}

}  // namespace
}  // namespace sumetora::csv
