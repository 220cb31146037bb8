/*
 * Tests workbook (.xlsx) export and import. Workbooks from exportXlsx are checked against the CSV
 * export row by row and through an import back into the same file bytes. Workbooks built here part
 * by part with minizip check how readXlsx reads shared, rich and inline strings, gaps, escapes and
 * broken files. Other tests cover planXlsxImport's refusals and header problems, and the file-name
 * rule of namesWorkbook. csvRows and workbookRows turn both formats into Row lists, with each
 * row's reported line, so they compare directly.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/whole_file.h"
#include "csv/xlsx_export.h"
#include "csv/xlsx_import.h"
#include "csv/xlsx_reader.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora::csv {
namespace {

using fixture::readBytes;
using fixture::recordBytes;
using fixture::texts;

// SUMETORA_CSV_FIXTURES must be defined when this file is compiled; it names the folder of stored
// test workbooks and CSVs.
const std::filesystem::path kFixtures = SUMETORA_CSV_FIXTURES;

// One row as a reader reports it: its line in the source and its cells as text. The defaulted ==
// compares both.
struct Row {
    std::int64_t line;
    std::vector<std::string> cells;
    bool operator==(const Row&) const = default;
};

std::vector<Row> csvRows(const std::filesystem::path& csv)
{
    std::vector<Row> rows;
    // The test fails unless readCsv returns no value for the file.
    EXPECT_EQ(readCsv(*readWholeFile(csv),
                      [&](const CsvRow& row) {
                          rows.push_back({row.line, row.cells});
                      }),
              std::nullopt);
    return rows;
}

std::optional<std::vector<Row>> workbookRows(const std::filesystem::path& workbook)
{
    std::vector<Row> rows;
    // A refused workbook gives no list at all, which the refusal cases expect.
    if (!readXlsx(workbook, [&](const CsvRow& row) { rows.push_back({row.line, row.cells}); }))
        return std::nullopt;
    return rows;
}

void importInto(const std::filesystem::path& folder, const ImportPlan& plan)
{
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_EQ(applyImport(folder, plan).status, EditStatus::done);
}

void expectSameNineFiles(const std::filesystem::path& expected, const std::filesystem::path& actual)
{
    for (const KanaFile& file : kKanaFiles)
        EXPECT_EQ(readBytes(actual / kanaPath(file.fileName)), readBytes(expected / kanaPath(file.fileName)))
            << toUtf8(file.fileName);
}

class Workbook : public ::testing::Test {
protected:
    fixture::TempFolder temp;
    const std::filesystem::path from = "from";

    void SetUp() override { std::filesystem::create_directory(from); }
};

TEST_F(Workbook, TheExportHoldsTheCsvExportsRowsAsTextAndImportsBackByteForByte)
{
    fixture::writeKanaFolder(from, 40, 11);
    ASSERT_EQ(exportCsv(from, "people.csv").status, ExportResult::Status::done);
    ASSERT_EQ(exportXlsx(from, "people.xlsx").status, ExportResult::Status::done);
    // Both exports give the same cells on the same lines.
    EXPECT_EQ(workbookRows("people.xlsx"), csvRows("people.csv"));

    // Values that a spreadsheet guessing types turns into numbers, dates or
    // formulas; a name with characters XML cannot hold, and one that reads
    // like the workbook's escape of such a character.
    fixture::writeBytes(from / "やわ.txt",
                        readBytes(from / "やわ.txt") +
                            recordBytes(texts({u"奈良", u"勝\t\x01_x0041_", u"わだ", u"0710", u"00123", u"3/4", u"1-2",
                                               u"=1+1", u"１２３", u"1234567890123456", u"\"晁衡\", 仲麻呂"})));
    const ExportResult exported = exportXlsx(from, "people.xlsx");
    ASSERT_EQ(exported.status, ExportResult::Status::done);
    // This assumes writeKanaFolder put 40 people into each of nine files; one more is the record
    // appended above.
    EXPECT_EQ(exported.people, 9 * 40 + 1);
    const auto rows = workbookRows("people.xlsx");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->back(), (Row{9 * 40 + 2,
                                 {"やわ.txt", "奈良", "勝\t\x01_x0041_", "わだ", "0710", "00123", "3/4", "1-2", "=1+1",
                                  "１２３", "1234567890123456", "\"晁衡\", 仲麻呂"}}));

    const auto plan = planXlsxImport("people.xlsx");
    ASSERT_TRUE(plan);
    importInto("to", *plan);
    expectSameNineFiles(from, "to");
}

TEST_F(Workbook, AFileSavedByASpreadsheetImportsAsTheCsvItCameFrom)
{
    // The folder that the CSV the workbook was saved from imports into.
    importInto("expected", planImport(*readWholeFile(kFixtures / "people.csv")));
    const auto plan = planXlsxImport(kFixtures / "people_saved_by_libreoffice.xlsx");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->people(), 3);
    importInto("to", *plan);
    expectSameNineFiles("expected", "to");
}

TEST_F(Workbook, ADamagedFileOrAFolderThatIsNotThereWritesNoWorkbook)
{
    fixture::writeBytes("people.xlsx", "old");
    const std::string record = recordBytes(texts({u"", u"壱与", u"いよ"}));
    fixture::writeBytes(from / "かこ.txt", record + record.substr(0, 100));
    const ExportResult result = exportXlsx(from, "people.xlsx");
    EXPECT_EQ(result.status, ExportResult::Status::damaged);
    EXPECT_EQ(result.record, 2);
    EXPECT_EQ(readBytes("people.xlsx"), "old");

    // The file is whole again, so only the missing folder can make the export fail.
    fixture::writeBytes(from / "かこ.txt", record);
    EXPECT_EQ(exportXlsx(from, "no-such-folder/people.xlsx").status, ExportResult::Status::cannotWrite);
}

// A workbook made part by part, as other spreadsheets write them.
using Parts = std::map<std::string, std::string>;

// Writes each part as a deflated entry; the map stores the parts in name order.
void writeZip(const std::filesystem::path& path, const Parts& parts)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : parts) {
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

constexpr const char* kMain = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
constexpr const char* kRelationships =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// Wraps row XML in a worksheet's sheetData.
std::string sheet(const std::string& rows)
{
    return std::string("<worksheet ") + kMain + "><sheetData>" + rows + "</sheetData></worksheet>";
}

// The first sheet listed holds firstSheetRows.
Parts workbook(const std::string& firstSheetRows, const std::string& sharedStrings)
{
    // The two relationship targets differ in form: one is relative to xl/ and one is absolute from
    // the package root. Both must resolve. sheet1 holds "not this", so reading it instead of the
    // first listed sheet shows in every case.
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return {
        {"_rels/.rels", R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                        R"(<Relationship Id="rId1" Type=")" +
                            type + R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        // The second sheet is listed first: the order of the list decides.
        {"xl/workbook.xml", std::string("<workbook ") + kMain + " " + kRelationships +
                                R"(><sheets><sheet name="b" sheetId="2" r:id="rId2"/>)"
                                R"(<sheet name="a" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" +
             type + R"(worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type=")" + type +
             R"(worksheet" Target="/xl/worksheets/sheet2.xml"/><Relationship Id="rId3" Type=")" + type +
             R"(sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", sheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>not this</t></is></c></row>)")},
        {"xl/worksheets/sheet2.xml", sheet(firstSheetRows)},
        {"xl/sharedStrings.xml", std::string("<sst ") + kMain + ">" + sharedStrings + "</sst>"},
    };
}

// Entry 0 is 名前. Entry 1 is a rich string of the runs 織田 and "信長 ", whose space is preserved, plus
// a phonetic run オダ that must not appear in the cell (expected "織田信長 ").
const std::string kSharedStrings = "<si><t>名前</t></si>"
                                   "<si><r><t>織田</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">信長 </t></r>"
                                   "<rPh sb=\"0\" eb=\"2\"><t>オダ</t></rPh></si>";

struct ReaderCase {
    const char* name;
    std::string rows;
    std::optional<std::vector<Row>> expected;  // none: the file is refused
};

// clang-format off
const std::vector<ReaderCase> kReaderCases{
    {"SharedRichAndInlineStringsNumbersAndGaps",
     R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="inlineStr"><is><t>読み</t></is></c></row>)"
     R"(<row r="3" spans="1:3"><c r="A3" t="s"><v>1</v></c><c r="B3" s="1"/><c r="C3"><v>710</v></c></row>)"
     R"(<row r="4"><c r="B4" s="1"/></row>)"
     R"(<row><c t="str"><f>A1</f><v>名前</v></c><c><v>1</v></c></row>)",
     std::vector<Row>{{1, {"名前", "", "読み"}}, {3, {"織田信長 ", "", "710"}}, {5, {"名前", "1"}}}},
    {"EscapedCharacters",
     R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a_x0001_b_x005F_x0041_c_x41_</t></is></c></row>)",
     std::vector<Row>{{1, {"a\x01" "b_x0041_c_x41_"}}}},
    {"ASharedStringThatIsNotThere", R"(<row r="1"><c r="A1" t="s"><v>2</v></c></row>)", std::nullopt},
    {"BrokenXml", R"(<row r="1"><c r="A1" t="s"><v>0</v></c>)", std::nullopt},
    {"ACellReferenceThatIsNoReference", R"(<row r="1"><c r="1A" t="s"><v>0</v></c></row>)", std::nullopt},
};
// clang-format on

class ReaderCaseTest : public ::testing::TestWithParam<ReaderCase> {
protected:
    fixture::TempFolder temp;
};

// In the escape case, _x0001_ becomes byte 01. _x005F_ stands for an underscore, so _x005F_x0041_
// reads as the literal _x0041_. _x41_ has too few hex digits and stays as written. The refusals
// cover shared index 2 where only two entries exist, a row left unclosed, and a reference with its
// digit before its letter.
TEST_P(ReaderCaseTest, ReadsTheFirstSheetsRowsAsTextOrRefusesTheFile)
{
    const ReaderCase& c = GetParam();
    // A fresh book.xlsx in each instance's own temp folder.
    writeZip("book.xlsx", workbook(c.rows, kSharedStrings));
    EXPECT_EQ(workbookRows("book.xlsx"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Xlsx, ReaderCaseTest, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Workbook, AFileThatIsNoWorkbookIsRefused)
{
    // A text file, a zip whose first listed sheet is missing, and a path with no file all give no
    // plan.
    fixture::writeBytes("text.xlsx", "名前,読み\n");
    Parts withoutSheet = workbook("", kSharedStrings);
    withoutSheet.erase("xl/worksheets/sheet2.xml");
    writeZip("without-sheet.xlsx", withoutSheet);
    for (const char* file : {"text.xlsx", "without-sheet.xlsx", "missing.xlsx"})
        EXPECT_FALSE(planXlsxImport(file)) << file;
}

TEST_F(Workbook, ItsRowsAreCheckedAsACsvsAndAnUnknownHeaderIsOneProblem)
{
    writeZip("book.xlsx", workbook(R"(<row r="2"><c r="A2" t="inlineStr"><is><t>織田信長</t></is></c>)"
                                   R"(<c r="B2" t="inlineStr"><is><t>おだのぶなが</t></is></c></row>)"
                                   R"(<row r="3"><c r="A3" t="inlineStr"><is><t>勝海舟</t></is></c></row>)",
                                   kSharedStrings));
    const auto plan = planXlsxImport("book.xlsx");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->problems, (std::vector<ImportProblem>{{2, u"", ImportProblemKind::unknownHeader}}));
}

TEST(WorkbookName, IsAnyFileWhoseNameEndsInXlsxInAnyCase)
{
    // .xlsx in any letter case, with a path before it, names a workbook. A bare "xlsx", a later
    // extension, or .xls does not.
    for (const char* name : {"a.xlsx", "dir/B.XLSX", "c.Xlsx"})
        EXPECT_TRUE(namesWorkbook(name)) << name;
    for (const char* name : {"a.csv", "xlsx", "a.xlsx.csv", "a.xls"})
        EXPECT_FALSE(namesWorkbook(name)) << name;
}

}  // namespace
}  // namespace sumetora::csv
