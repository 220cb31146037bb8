#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "store/edits/append_records.h"
#include "store/format/kana_catalogue.h"
#include "store/format/makeline.h"

namespace sumetora::csv {

// Why a line of a CSV file cannot be imported; the caller puts it into words.
enum class ImportProblemKind {
    notUtf8,             // a byte that is not UTF-8 stands on the line
    misplacedQuote,      // a quote inside an unquoted field, or text after a closing quote
    unclosedQuote,       // the file ends inside the quoted field begun on the line
    noHeader,            // the file holds no row at all
    unknownHeader,       // no name of the first row names a column: the rows are not read
    unknownColumn,       // a header name that names no column
    repeatedColumn,      // a column named twice in the header
    valueWithoutColumn,  // a value beyond the header's columns or under an empty header name
    badField,            // the field cannot be stored, as makeline refuses it
    unknownFile,         // the file column names none of the nine kana files
    unroutableReading,   // no file column value, and the reading routes to no file
    otherGroup,          // the file column names a file other than the one the reading routes to
};

struct ImportProblem {
    std::int64_t line;
    std::u16string column;  // the header name of the column at fault; empty when the line as a whole is
    ImportProblemKind kind;
    std::optional<Refusal> refusal{};  // badField
    std::u16string value{};            // unknownColumn, unknownFile, otherGroup: the text at fault
    const KanaFile* group = nullptr;   // otherGroup: the file the reading routes to

    bool operator==(const ImportProblem&) const = default;
};

// The people of the CSV bound for one kana file, as its records.
struct ImportedFile {
    const KanaFile* file;
    std::string records;  // whole records, each ended by CR LF, in the CSV's order
    std::int64_t people = 0;
};

struct ImportPlan {
    std::vector<ImportedFile> files;  // the files that gain people, in catalogue order
    std::vector<ImportProblem> problems;
    std::int64_t alreadyStored = 0;  // rows left out as people already stored (withoutStoredPeople)

    std::int64_t people() const;
};

// Checks every row of the CSV and composes its record. A row goes where
// 登録 would put it (placePerson): the file its reading routes to, which the
// file column may name; a reading that routes nowhere goes to the file the
// file column names. Rows whose every field is empty are skipped. When
// problems is not empty the plan must not be applied.
ImportPlan planImport(std::string_view csvBytes);

// Checks the rows another reader hands over (a workbook's sheet) as
// planImport checks the rows of a CSV: readRows hands each to its visitor.
ImportPlan planImportRows(const std::function<void(const RowVisitor&)>& readRows);

// Adds the plan's records to the end of the kana files of folder as one
// batch (appendRecords; result.file indexes plan.files), then creates every
// kana file still missing there, empty, as opening it in the window would.
EditResult applyImport(const std::filesystem::path& folder, const ImportPlan& plan);

}  // namespace sumetora::csv
