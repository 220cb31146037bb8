/*
 * Tests the trip from a folder of kana files through exportCsv, planImport and applyImport into an
 * empty folder. It checks the exact CSV text, generated folders, the stored form of a character
 * with two CP932 codes, dropping rows that equal a stored person, and refusing to export a damaged
 * file. The fixture creates the folders from and to. exportAndImport runs the whole path, and
 * expectSameNineFiles compares each kana file's bytes in both folders.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/stored_duplicates.h"
#include "csv/whole_file.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora::csv {
namespace {

using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;

class RoundTrip : public ::testing::Test {
protected:
    fixture::TempFolder temp;
    const std::filesystem::path from = "from";
    const std::filesystem::path to = "to";
    const std::filesystem::path csvFile = "people.csv";

    void SetUp() override
    {
        std::filesystem::create_directory(from);
        std::filesystem::create_directory(to);
    }

    // Exports from, imports the CSV into the empty folder to.
    void exportAndImport()
    {
        const ExportResult exported = exportCsv(from, csvFile);
        ASSERT_EQ(exported.status, ExportResult::Status::done);
        // The dereference relies on the export having written the file, which the assert above
        // ensures.
        const ImportPlan plan = planImport(*readWholeFile(csvFile));
        ASSERT_TRUE(plan.problems.empty());
        // The row count must equal the number of people exported, so no row was lost or split.
        EXPECT_EQ(plan.people(), exported.people);
        // to is still empty from SetUp, so each file is written fresh.
        ASSERT_EQ(applyImport(to, plan).status, EditStatus::done);
    }

    void expectSameNineFiles()
    {
        for (const KanaFile& file : kKanaFiles)
            EXPECT_EQ(readBytes(to / kanaPath(file.fileName)), readBytes(from / kanaPath(file.fileName)))
                << toUtf8(file.fileName);
    }
};

TEST_F(RoundTrip, ExportWritesUtf8CsvThatImportTurnsBackIntoTheSameFiles)
{
    // Every kana file exists in from, most of them empty, so the comparison also checks that empty
    // files come back empty.
    for (const KanaFile& file : kKanaFiles)
        fixture::writeBytes(from / kanaPath(file.fileName), "");
    fixture::writeBytes(from / "あい.txt",
                        recordBytes(texts({u"古代", u"壱与", u"いよ", u"", u"", u"", u"", u" 卑弥呼の一族"})) +
                            recordBytes(texts({u"", u"阿弖流為, 母禮", u"あてるい", u"", u"802", u"", u"", u"", u"",
                                               u"「\"降伏\"」"})));
    fixture::writeBytes(from / "やわ.txt", recordBytes(texts({u"江戸", u"柳生宗矩", u"やぎゅうむねのり", u"1571"})));
    exportAndImport();
    // The CSV starts with a UTF-8 BOM and ends each line with CR LF. It puts the file name first
    // and writes every field, empty ones too. The field with a comma is quoted, quotes inside a
    // field are doubled, and the leading space of 事項 is kept.
    EXPECT_EQ(readBytes(csvFile),
              "\xEF\xBB\xBF"
              "ファイル,区分,名前,読み,生年,没年,出身地,官位・役職,事項,著作・編纂・作品,名言・故事成語,別名・通称\r\n"
              "あい.txt,古代,壱与,いよ,,,,, 卑弥呼の一族,,,\r\n"
              "あい.txt,,\"阿弖流為, 母禮\",あてるい,,802,,,,,\"「\"\"降伏\"\"」\",\r\n"
              "やわ.txt,江戸,柳生宗矩,やぎゅうむねのり,1571,,,,,,,\r\n");
    expectSameNineFiles();
}

TEST_F(RoundTrip, AGeneratedFolderComesBackByteForByte)
{
    fixture::writeKanaFolder(from, 300, 7);
    exportAndImport();
    expectSameNineFiles();
}

// CP932 holds 﨑 as ED 95 (NEC-selected) and as FA B1 (IBM); it comes back
// in the form the window writes.
TEST_F(RoundTrip, ACharacterWithTwoCodesComesBackInTheFormTheWindowWrites)
{
    const std::string ibm = recordBytes(texts({u"", u"山﨑", u"やまさき"}));
    // The fixture's encoder writes 﨑 as FA B1; without that, the swap below would have nothing to
    // replace.
    ASSERT_NE(ibm.find("\xFA\xB1"), std::string::npos);
    std::string nec = ibm;
    // Both codes are two bytes, so the record keeps its size.
    nec.replace(nec.find("\xFA\xB1"), 2, "\xED\x95");
    fixture::writeBytes(from / "やわ.txt", nec);
    exportAndImport();
    // to gets the FA B1 form, so it differs from from on purpose and the folders are not compared
    // whole.
    EXPECT_EQ(readBytes(to / "やわ.txt"), ibm);
}

// Importing one's own export adds nobody; a row differing in one field, or
// bound for another file, is a new person.
TEST_F(RoundTrip, RowsEqualToAStoredPersonAreLeftOutSoThatReimportingIsANoOp)
{
    fixture::writeKanaFolder(from, 40, 3);
    // The stored notes end in a space and 﨑 is later stored in its ED 95 form. The CSV row
    // "山﨑,やまさき,備考" still counts as stored, so the comparison ignores both differences.
    const std::string ibm = recordBytes(texts({u"", u"山﨑", u"やまさき", u"", u"", u"", u"", u"備考 "}));
    std::string nec = ibm;
    nec.replace(nec.find("\xFA\xB1"), 2, "\xED\x95");
    fixture::writeBytes(from / "やわ.txt", nec);
    ASSERT_EQ(exportCsv(from, csvFile).status, ExportResult::Status::done);
    // The CSV is the export of from itself, so every row is already stored.
    const ImportPlan again = withoutStoredPeople(from, planImport(*readWholeFile(csvFile)));
    EXPECT_TRUE(again.files.empty());
    EXPECT_EQ(again.alreadyStored, exportCsv(from, csvFile).people);

    const ImportPlan plan = withoutStoredPeople(from, planImport("名前,読み,事項\n"
                                                                 "山﨑,やまさき,備考\n"
                                                                 "山﨑,やまさき,備考。\n"
                                                                 "山崎,やまさき,備考\n"
                                                                 "山﨑,やまさき,\n"));
    // Only the first row equals the stored person. The others differ by 。, by 崎 in place of 﨑, or
    // by an empty 事項.
    EXPECT_EQ(plan.alreadyStored, 1);
    ASSERT_EQ(plan.files.size(), 1u);
    // The new people keep their CSV order, and all go to one file.
    EXPECT_EQ(plan.files[0].records, recordBytes(texts({u"", u"山﨑", u"やまさき", u"", u"", u"", u"", u"備考。"})) +
                                         recordBytes(texts({u"", u"山崎", u"やまさき", u"", u"", u"", u"", u"備考"})) +
                                         recordBytes(texts({u"", u"山﨑", u"やまさき"})));
    EXPECT_EQ(plan.files[0].people, 3);
}

TEST_F(RoundTrip, ADamagedFileIsNotExportedAndTheCsvKeepsItsOldContent)
{
    fixture::writeBytes(csvFile, "old");
    const std::string record = recordBytes(texts({u"", u"壱与", u"いよ"}));
    // The second record is cut short, so the file's size is not a whole number of records.
    fixture::writeBytes(from / "かこ.txt", record + record.substr(0, 100));
    const ExportResult result = exportCsv(from, csvFile);
    EXPECT_EQ(result.status, ExportResult::Status::damaged);
    EXPECT_EQ(result.file->fileName, u"かこ.txt");
    // The damaged record is reported by its place, counting from 1.
    EXPECT_EQ(result.record, 2);
    // A failed export leaves the old CSV as it was.
    EXPECT_EQ(readBytes(csvFile), "old");
}

}  // namespace
}  // namespace sumetora::csv
