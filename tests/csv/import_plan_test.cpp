/*
 * Checks planImport, which turns CSV text into record bytes per kana file or into a list of
 * problems with their lines. A table of small cases covers quoting, line ends, columns and each
 * kind of problem. Large inputs are compared against a single pass of readCsv through
 * planImportRows, and that pass must match the split planning row for row, problem for problem.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csv/csv_import.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora::csv {

// Defined in the namespace of ImportProblem, so gtest finds it when a problem list differs and
// prints it readably. The kind is printed as its number.
void PrintTo(const ImportProblem& problem, std::ostream* out)
{
    *out << "line " << problem.line << " column '" << toUtf8(problem.column) << "' kind "
         << static_cast<int>(problem.kind) << " value '" << toUtf8(problem.value) << "'";
}

namespace {

using fixture::recordBytes;
using fixture::texts;
using enum ImportProblemKind;

struct Expected {
    std::u16string_view file;
    std::string records;
};

// An empty problems list means the case must plan cleanly, and then files gives the expected plan.
struct Case {
    const char* name;
    std::string csv;
    std::vector<Expected> files;
    std::vector<ImportProblem> problems = {};
};

const std::string kNobunaga = recordBytes(texts({u"戦国", u"織田信長", u"おだのぶなが"}));

// clang-format off
const std::vector<Case> kCases{
    {"ByteOrderMarkCrLfAndColumnsInAnyOrder",
     "\xEF\xBB\xBF読み,名前,区分\r\nおだのぶなが,織田信長,戦国\r\n",
     {{u"うお.txt", kNobunaga}}},
    {"LineFeedsNoLineEndAtTheEndAndMissingColumnsEmpty",
     "名前,読み\n壱与,いよ",
     {{u"あい.txt", recordBytes(texts({u"", u"壱与", u"いよ"}))}}},
    {"QuotedCommasAndQuotes",
     "名前,読み,事項\n\"信長, 織田\",おだのぶなが,\"「\"\"天下布武\"\"」の印\"\n",
     {{u"うお.txt", recordBytes(texts({u"", u"信長, 織田", u"おだのぶなが", u"", u"", u"", u"", u"「\"天下布武\"」の印"}))}}},
    {"SpacesAreKeptAndEmptyRowsAndLinesSkipped",
     "名前,読み,区分\n\n 勝,かつ ,\n,,\n",
     {{u"かこ.txt", recordBytes(texts({u"", u" 勝", u"かつ "}))}}},
    {"TheFileColumnMayNameTheReadingsFileOrOneForAReadingThatRoutesNowhere",
     "ファイル,名前,読み\nかこ.txt,勝海舟,かつかいしゅう\n,織田信長,おだのぶなが\nやわ.txt,ん太,んた\n",
     {{u"うお.txt", recordBytes(texts({u"", u"織田信長", u"おだのぶなが"}))},
      {u"かこ.txt", recordBytes(texts({u"", u"勝海舟", u"かつかいしゅう"}))},
      {u"やわ.txt", recordBytes(texts({u"", u"ん太", u"んた"}))}}},
    {"PlainRowsAroundQuotedOnes",
     "名前,読み\n勝海舟,かつかいしゅう\n\"信長, 織田\",おだのぶなが\n\n勝小吉,\"かつこきち\"\r\n勝,かつ",
     {{u"うお.txt", recordBytes(texts({u"", u"信長, 織田", u"おだのぶなが"}))},
      {u"かこ.txt", recordBytes(texts({u"", u"勝海舟", u"かつかいしゅう"})) +
                    recordBytes(texts({u"", u"勝小吉", u"かつこきち"})) + recordBytes(texts({u"", u"勝", u"かつ"}))}}},
    {"AnEmptyNameIsStored",
     "名前,読み\n,いよ\n",
     {{u"あい.txt", recordBytes(texts({u"", u"", u"いよ"}))}}},

    {"NotUtf8", "名前,読み\n織田信長,おだ\n\x82\xa0,あ\n", {}, {{3, u"", notUtf8}}},
    {"Empty", "", {}, {{1, u"", noHeader}}},
    // No name of the header is a column: one problem, not one for every column and row.
    {"MojibakeHeaderIsOneProblem", "\n\xc2\x96\xc2\xbc\xc2\x91O,x\n\xc2\x8f\xc2\x9f,\xc2\x82\xc2\xa9\n,\n",
     {}, {{2, u"", unknownHeader}}},
    {"NoHeaderRowIsOneProblem", "織田信長,おだのぶなが\n勝海舟,かつかいしゅう\n", {}, {{1, u"", unknownHeader}}},
    {"UnknownAndRepeatedColumns", "名前,年,名前\n", {}, {{1, u"年", unknownColumn, {}, u"年"}, {1, u"名前", repeatedColumn}}},
    {"ValueBeyondTheHeader", "名前,読み\n信長,おだ,x\n", {}, {{2, u"", valueWithoutColumn}}},
    {"MisplacedQuote", "名前,読み\n信\"長,おだ\n", {}, {{2, u"", misplacedQuote}}},
    {"UnclosedQuote", "名前,読み\n信長,おだ\n\"信長,おだ\n", {}, {{3, u"", unclosedQuote}}},
    {"UnclosedQuoteToldOnTheLineItOpens", "名前,読み\n\"信長,おだ\n勝,かつ\n小吉,こきち\n", {}, {{2, u"", unclosedQuote}}},
    {"CrLineEndsCountedForAnUnclosedQuote", "名前,読み\r信長,おだ\r\"信長,おだ\r勝,かつ\r", {}, {{3, u"", unclosedQuote}}},
    {"CrLineEndsCountedForAMisplacedQuote", "名前,読み\r\r信長,おだ\r信\"長,おだ\r", {}, {{4, u"", misplacedQuote}}},
    {"CrLineEndsCountedForBytesThatAreNotUtf8", "名前,読み\r織田信長,おだ\r\x82\xa0,あ\r", {}, {{3, u"", notUtf8}}},
    {"CrLineEndsCountedForAWrongRow",
     "名前,読み\r信長,おだ\r\r\"信長\r信長\",おだ\r\r\n信長信長信長信長信長信長,おだ\r",
     {},
     {{4, u"名前", badField, Refusal{FieldId::namae, RefusalReason::unusableCharacter}},
      {7, u"名前", badField, Refusal{FieldId::namae, RefusalReason::tooLong}}}},
    {"EveryWrongRowWithItsLineAndColumn",
     "名前,読み,事項\n"
     "織田信長織田信長織田信長,おだ,\n"        // 2: 24 bytes
     "信長,おだ,\"桶狭間\r\nの戦い\"\n"          // 3-4: a line break inside a field
     "信長,んだ,\n"                              // 5: routes nowhere
     "\U0001F600,おだ,\n",                        // 6: no CP932 code
     {},
     {{2, u"名前", badField, Refusal{FieldId::namae, RefusalReason::tooLong}},
      {3, u"事項", badField, Refusal{FieldId::bikou, RefusalReason::unusableCharacter}},
      {5, u"読み", unroutableReading},
      {6, u"名前", badField, Refusal{FieldId::namae, RefusalReason::unusableCharacter}}}},
    {"AFileOtherThanTheReadingsIsRefusedAsRegisterRefusesIt",
     "ファイル,名前,読み\nやわ.txt,勝海舟,かつかいしゅう\nかこ.txt, 勝小吉, かつこきち\n",
     {},
     {{2, u"ファイル", otherGroup, {}, u"かつかいしゅう", &kKanaFiles[2]}}},
    {"AWrongFieldIsToldBeforeTheWrongFileOfItsRow",
     "ファイル,名前,読み\nやわ.txt,織田信長織田信長織田信長,かつかいしゅう\n",
     {},
     {{2, u"名前", badField, Refusal{FieldId::namae, RefusalReason::tooLong}},
      {2, u"ファイル", otherGroup, {}, u"かつかいしゅう", &kKanaFiles[2]}}},
    {"UnknownFile", "ファイル,名前,読み\nわを.txt,信長,おだ\n", {}, {{2, u"ファイル", unknownFile, {}, u"わを.txt"}}},
};
// clang-format on

class ImportPlanCase : public ::testing::TestWithParam<Case> {};

// Problems are compared as an ordered list, and any expected problem ends the case, with files
// left unchecked. plan.files comes in catalogue order, not CSV order: a CSV listing かこ first still
// yields うお, かこ, やわ.
TEST_P(ImportPlanCase, ReadsTheRowsOrReportsEveryProblem)
{
    const Case& c = GetParam();
    const ImportPlan plan = planImport(c.csv);
    EXPECT_EQ(plan.problems, c.problems);
    if (!c.problems.empty())
        return;
    ASSERT_EQ(plan.files.size(), c.files.size());
    for (std::size_t i = 0; i < c.files.size(); ++i) {
        EXPECT_EQ(plan.files[i].file->fileName, c.files[i].file);
        EXPECT_EQ(plan.files[i].records, c.files[i].records) << toUtf8(c.files[i].file);
        // people is the byte count over kRecordSize, so two records give 2.
        EXPECT_EQ(plan.files[i].people, static_cast<std::int64_t>(c.files[i].records.size() / kRecordSize));
    }
}

// gtest takes each test's name from Case::name, so names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Csv, ImportPlanCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file large enough to be checked in two parts at once.
TEST(ImportPlan, BytesThatAreNotUtf8AreToldOnTheirLineAnywhereInALargeFile)
{
    const std::string header = "名前,読み\n";
    const auto rows = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += "勝海舟,かつかいしゅう\n";
        return text;
    };
    const std::string bad = "\x82\xa0,あ\n";
    // A lead byte whose character is cut off just before the middle byte.
    const std::string beforeMiddle = header + rows(40000);
    const struct {
        std::string csv;
        std::int64_t line;
    } cases[] = {
        {header + rows(10000) + bad + rows(60000), 10002},
        {header + rows(60000) + bad + rows(10000), 60002},
        {beforeMiddle + "\xE3" + "\n" + std::string(beforeMiddle.size(), 'a'), 40002},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planImport(c.csv).problems, (std::vector<ImportProblem>{{c.line, u"", notUtf8}}));
}

// Large files are planned on two cores; the plan must be the one a single
// pass over the same rows makes, with the same lines and faults in order.
ImportPlan planOnOneCore(const std::string& csv)
{
    std::optional<CsvReadError> error;
    // readCsv calls the visitor once for each row and returns its quote error, if any. The error
    // is appended after every row problem, as the split planning must order it.
    ImportPlan plan = planImportRows([&](const RowVisitor& visit) { error = readCsv(csv, visit); });
    if (error)
        plan.problems.push_back(
            {error->line, u"", error->kind == CsvReadError::Kind::unclosedQuote ? unclosedQuote : misplacedQuote});
    return plan;
}

// Rows bound for several files, some quoted, some faulty, ended by lineEnd.
std::string mixedRows(std::size_t count, std::string_view lineEnd)
{
    const std::string_view rows[] = {
        "勝海舟,かつかいしゅう",
        "\"織田,信長\",おだのぶなが",
        "坂本龍馬,さかもとりょうま",
        "\"\"\"家康\"\"\",とくがわいえやす",
        "北条,ほうじょう,やわ.txt",
        "山本,やまもと,わを.txt",
        "",
        "\"複数\n行\",まつだいら",
    };
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        (text += rows[i % std::size(rows)]) += lineEnd;
    return text;
}

TEST(ImportPlan, ALargeFileIsPlannedAsOnePassWouldPlanIt)
{
    const std::string header = "名前,読み,ファイル\n";
    // A quoted field of many lines across the middle, its quotes odd at each of them.
    const std::string longField = "\"" + [] {
        std::string lines;
        for (int i = 0; i < 40000; ++i)
            lines += "\"\"あ\"\"\n";
        return lines;
    }() + "\",あ\n";
    // The cases cover a long quoted field across the middle; a byte order mark, empty lines and CR
    // endings; a misplaced quote near the end and earlier; an unclosed quote near the end; and a
    // header with no known column.
    const std::string cases[] = {
        header + mixedRows(30000, "\n") + longField + mixedRows(30000, "\r\n"),
        "\xEF\xBB\xBF\r\n\r\n" + header + mixedRows(30000, "\r") + mixedRows(30000, "\r\n"),
        header + mixedRows(50000, "\n") + "勝\"海舟,かつ\n" + mixedRows(100, "\n"),
        header + mixedRows(10000, "\n") + "勝\"海舟,かつ\n" + mixedRows(50000, "\n"),
        header + mixedRows(50000, "\n") + "\"勝海舟,かつ\n" + mixedRows(100, "\n"),
        "読みがな,なまえ\n" + mixedRows(50000, "\n") + "勝\"海舟,かつ\n" + mixedRows(100, "\n"),
    };
    for (const std::string& csv : cases) {
        const ImportPlan plan = planImport(csv);
        const ImportPlan expected = planOnOneCore(csv);
        // Both plans must agree on problems, files, people and bytes, in order. The records are
        // compared as a boolean, so a failure names only the file.
        EXPECT_EQ(plan.problems, expected.problems);
        ASSERT_EQ(plan.files.size(), expected.files.size());
        for (std::size_t i = 0; i < plan.files.size(); ++i) {
            EXPECT_EQ(plan.files[i].file, expected.files[i].file);
            EXPECT_EQ(plan.files[i].people, expected.files[i].people);
            EXPECT_TRUE(plan.files[i].records == expected.files[i].records) << toUtf8(plan.files[i].file->fileName);
        }
    }
}

}  // namespace
}  // namespace sumetora::csv
