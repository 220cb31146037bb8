/*
 * Tests findrecord, which is given a file name, a record number and the bytes last seen at that
 * number, and answers the number where those bytes are now, or nothing. Each case rewrites かこ.txt
 * with a fresh list of people and then asks after hideyoshi as he was first found at number 2. The
 * answer is his number when he is still there, otherwise the first place in the file holding his
 * bytes, otherwise nothing. A short zero read past the file's end and bytes cut short of a record
 * never count as found.
 */
#include <gtest/gtest.h>

#include "search/findrecord.h"
#include "search_fixture.h"

namespace sumetora {
namespace {

using fixture::person;

const FieldTexts nobunaga = person(u"戦国", u"織田信長", u"おだのぶなが", u"上洛する。", u"", u"");
const FieldTexts hideyoshi = person(u"安土桃山", u"豊臣秀吉", u"とよとみひでよし", u"", u"", u"");
const FieldTexts ieyasu = person(u"江戸", u"徳川家康", u"とくがわいえやす", u"", u"", u"");

// gtest builds a new fixture for each test, so each test body gets its own folder object, made
// before it runs and destroyed after.
class FindRecord : public ::testing::Test {
protected:
    fixture::TempFolder folder;
};

TEST_F(FindRecord, AtItsNumberElseWhereItMovedElseNowhere)
{
    const std::string bytes = fixture::recordBytes(hideyoshi);
    struct Case {
        const char* what;
        std::vector<FieldTexts> file;
        std::optional<RecordNumber> found;
    };
    // Numbers count from 1. In the held-twice case, hideyoshi sits at 3 and 5 while 2 holds
    // ieyasu, so the first copy, 3, is the answer.
    const Case cases[] = {
        {"still at its number", {nobunaga, hideyoshi, ieyasu}, 2},
        {"moved up by a delete", {hideyoshi, ieyasu}, 1},
        {"moved down by an insert", {nobunaga, ieyasu, hideyoshi}, 3},
        {"held twice, elsewhere: the first", {ieyasu, ieyasu, hideyoshi, nobunaga, hideyoshi}, 3},
        {"overwritten", {nobunaga, ieyasu}, std::nullopt},
        {"file emptied", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::writePersons(kanaPath(u"かこ.txt"), c.file);
        // The number 2 and the bytes stay fixed across cases; only the file around them changes.
        EXPECT_EQ(findrecord(u"かこ.txt", 2, bytes), c.found);
    }
}

TEST_F(FindRecord, TheZeroFilledReadPastTheEndIsNoRecord)
{
    // A record of zero bytes cut short at the file's end reads as the zeros
    // that fill a short read: it must not count as found.
    const std::string zeros(kRecordSize, '\0');
    // After one record come 100 zero bytes: record 2 is a short read that the fill zeros make
    // equal to the zeros asked for.
    fixture::writeBytes(kanaPath(u"かこ.txt"), fixture::recordBytes(nobunaga) + std::string(100, '\0'));
    EXPECT_EQ(findrecord(u"かこ.txt", 2, zeros), std::nullopt);
    fixture::writeBytes(kanaPath(u"かこ.txt"), fixture::recordBytes(nobunaga) + zeros);
    // A full record of zeros at 2 is found by its bytes even when asked for at 5.
    EXPECT_EQ(findrecord(u"かこ.txt", 5, zeros), 2) << "a whole record of zeros is a record";
}

TEST_F(FindRecord, ABrokenRecordOrNumberFindsNothingByThem)
{
    fixture::writePersons(kanaPath(u"かこ.txt"), {nobunaga, hideyoshi});
    const std::string bytes = fixture::recordBytes(hideyoshi);
    EXPECT_EQ(findrecord(u"かこ.txt", 0, bytes), 2) << "no record 0: found by its bytes";
    // Bytes shorter than a record match no record, not even the one at the number given.
    EXPECT_EQ(findrecord(u"かこ.txt", 2, bytes.substr(0, 520)), std::nullopt);
}

}  // namespace
}  // namespace sumetora
