/*
 * Checks how PersonFile reads fixed-size records from a kana file, how a record is encoded and
 * trimmed, and how scanRecords walks every record. Each test builds its file in a temporary folder
 * from field texts through the fixture, then reads records by number from 1. A read past the end,
 * or of a record cut short, is not whole and returns only the bytes that exist. The padding shows
 * each field's width: namae takes 20 bytes at two per full-width character, seinen 6, and betu 40
 * before the record's CR LF.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/edits/record_edits.h"
#include "store/reading/person_file.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using fixture::recordBytes;
using fixture::texts;

const FieldTexts kNobunaga = texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"右大臣",
                                    u"桶狭間の戦い。", u"", u"", u"三郎"});
const FieldTexts kIeyasu = texts({u"江戸", u"徳川家康", u"とくがわいえやす", u"1543", u"1616"});

TEST(PersonFile, OpeningCreatesAMissingFileEmpty)
{
    fixture::TempFolder folder;
    PersonFile file("まも.txt");
    EXPECT_TRUE(file.isOpen());
    file.close();
    EXPECT_TRUE(std::filesystem::exists("まも.txt"));
    EXPECT_EQ(std::filesystem::file_size("まも.txt"), 0u);
}

TEST(PersonFile, OnlyAReadPastTheLastRecordIsShort)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", {kNobunaga, kIeyasu});
    const PersonFile file("f.txt");
    const PersonRecord first = file.read(1);
    // Four full-width characters use 8 of namae's 20 bytes, so 12 spaces pad the rest.
    EXPECT_EQ(first[FieldId::namae], u"織田信長" + std::u16string(12, u' '));
    // betu is the last field and keeps the record's CR LF after its 40 bytes of text: 4 bytes of
    // 三郎, then 36 spaces.
    EXPECT_EQ(first[FieldId::betu], u"三郎" + std::u16string(36, u' ') + u"\r\n");
    EXPECT_EQ(first[FieldId::seinen], u"1534  ");
    EXPECT_TRUE(file.readBytes(1).whole);
    EXPECT_EQ(trim(file.read(2)[FieldId::namae]), u"徳川家康");
    EXPECT_TRUE(file.readBytes(2).whole);
    // Record 3 lies past the two written, so its bytes come back all zero, it is not whole, and
    // read(3) gives only empty texts.
    const RecordBytes past = file.readBytes(3);
    EXPECT_FALSE(past.whole);
    EXPECT_EQ(past.bytes, std::string(kRecordSize, '\0'));
    for (const auto& text : file.read(3).fields)
        EXPECT_TRUE(text.empty());
}

TEST(PersonFile, EmptyFileReadsOneEmptyRecord)
{
    fixture::TempFolder folder;
    const PersonFile file("empty.txt");
    // An empty file has no record 1, yet read returns an empty record rather than failing.
    EXPECT_TRUE(file.read(1)[FieldId::namae].empty());
    EXPECT_FALSE(file.readBytes(1).whole);
}

TEST(PersonFile, PartialRecordReadsWhatIsThere)
{
    fixture::TempFolder folder;
    // A whole record, then 30 bytes of the next: its kubun and part of namae.
    fixture::writeBytes("f.txt", recordBytes(kNobunaga) + recordBytes(kIeyasu).substr(0, 30));
    // The 30 bytes hold kubun's 8 and namae's 20, which leaves 2 bytes for yomi: one full-width
    // character.
    const PersonFile file("f.txt");
    EXPECT_TRUE(file.readBytes(1).whole);
    EXPECT_FALSE(file.readBytes(2).whole);
    const PersonRecord partial = file.read(2);
    EXPECT_EQ(partial[FieldId::kubun], u"江戸    ");
    EXPECT_EQ(partial[FieldId::namae], u"徳川家康" + std::u16string(12, u' '));
    EXPECT_EQ(partial[FieldId::yomi], u"と");  // two of its bytes made it
    EXPECT_TRUE(partial[FieldId::betu].empty());
}

TEST(PersonFile, FullWidthNameOfTwentyBytesHasNoPadding)
{
    fixture::TempFolder folder;
    // Ten full-width characters fill namae's 20 bytes exactly, so no space follows them.
    fixture::writePersons("f.txt", {texts({u"", u"一二三四五六七八九十"})});
    PersonFile file("f.txt");
    EXPECT_EQ(file.read(1)[FieldId::namae], u"一二三四五六七八九十");
}

TEST(PersonRecord, AnEncodedPersonOverwritesOneRecordInPlace)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", {kNobunaga, kIeyasu});
    PersonRecord replacement;
    replacement.fields = texts({u"平安", u"紫式部"});
    // betu is set to 40 spaces and CR LF so that the record ends as a whole line, the way
    // recordBytes builds it.
    replacement[FieldId::betu] = std::u16string(40, u' ') + u"\r\n";
    const auto encoded = fixture::encodeRecord(replacement);
    ASSERT_TRUE(encoded);
    // The edit writes only while record 2 still holds kIeyasu's bytes; record 1 stays as it was.
    ASSERT_EQ(overwriteRecord("f.txt", {2, recordBytes(kIeyasu)}, *encoded).status, EditStatus::done);
    EXPECT_EQ(fixture::readBytes("f.txt"), recordBytes(kNobunaga) + recordBytes(texts({u"平安", u"紫式部"})));
}

TEST(PersonRecord, EncodesEmptyFieldsAsSpacesThenLineEnd)
{
    PersonRecord empty;
    empty[FieldId::betu] = std::u16string(40, u' ') + u"\r\n";
    // Empty fields encode as 520 spaces plus CR LF, 522 bytes in all.
    EXPECT_EQ(fixture::encodeRecord(empty), std::optional<std::string>(std::string(520, ' ') + "\r\n"));
    PersonRecord tooLong;
    tooLong[FieldId::seinen] = u"1234567";
    // Seven characters exceed seinen's six bytes, so encoding refuses the record.
    EXPECT_FALSE(fixture::encodeRecord(tooLong).has_value());
}

TEST(PersonRecord, TrimRemovesAsciiSpacesOnly)
{
    const struct {
        std::u16string text, trimmed;
    } cases[] = {
        {u"  織田  ", u"織田"}, {u"　織田 ", u"　織田"}, {u"\t織田", u"\t織田"}, {u"   ", u""}, {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trim(c.text), c.trimmed);
}

TEST(PersonFile, AFolderOfTheFilesNameIsNotOpenAndEndsLoopsAtOnce)
{
    fixture::TempFolder folder;
    std::filesystem::create_directory("あい.txt");
    // A directory cannot be opened as a record file: reads are not whole, edits cannot write, and
    // scanRecords returns false before any visit.
    PersonFile file("あい.txt");
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.readBytes(1).whole);
    EXPECT_EQ(overwriteRecord("あい.txt", {1, recordBytes(kIeyasu)}, recordBytes(kNobunaga)).status,
              EditStatus::cannotWrite);
    int visited = 0;
    EXPECT_FALSE(scanRecords("あい.txt", [&](RecordNumber, std::string_view) { ++visited; }));
    EXPECT_EQ(visited, 0);
}

TEST(ScanRecords, VisitsEveryRecordThenTheShortOne)
{
    fixture::TempFolder folder;
    // More records than one block, so the block boundary is crossed.
    const auto persons = fixture::generatePersons(kKanaFiles[0], 2500, 7);
    fixture::writePersons("f.txt", persons);
    RecordNumber last = 0;
    std::u16string lastName = u"?";
    std::u16string name1000;
    // Records are numbered from 1 without gaps. After the 2500 written records comes one more,
    // 2501, whose namae is empty, just as a read past the end gives.
    ASSERT_TRUE(scanRecords("f.txt", [&](RecordNumber n, std::string_view record) {
        EXPECT_EQ(n, last + 1);
        last = n;
        lastName = decodeRecord(record)[FieldId::namae];
        if (n == 1000)
            name1000 = std::u16string(trim(lastName));
    }));
    EXPECT_EQ(last, 2501);
    EXPECT_TRUE(lastName.empty());
    // Record 1000 is persons[999], and index 1 of its texts holds the name.
    EXPECT_EQ(name1000, persons[999][1]);
}

}  // namespace
}  // namespace sumetora
